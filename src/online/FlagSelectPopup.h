// The flag list of the profile screen: every country of the catalogue by name, each with its
// flag; pressing one makes it the player's flag.
#pragma once

#include <vector>

#include "content/AllLists.h"
#include "content/FlagData.h"
#include "content/ImageHolder.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

class ProfileManager;

class FlagSelectPopup : public tw::Component {
public:
    tw::Ref<tw::GameObject> _FlagSelectPopup;  // the popup (with its Popper)
    tw::Ref<tw::GameObject> _FlagContainer;
    tw::Ref<tw::ScrollRect> scroll;
    tw::ObjectTemplate _FlagSelectPrefab;  // an entry (FlagData)
    std::vector<tw::Ref<FlagData>> _GeneratedData;
    tw::Ref<AllLists> _list;
    tw::Ref<ImageHolder> _ImageHolder;
    tw::Ref<ProfileManager> _ProfileManager;

    void LoadFlags();
    void CloseSelector();

protected:
    void Awake() override;

private:
    void DestroyEntries();
    void SlideDown();
};
