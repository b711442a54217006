// One level button of a per-mode list: picture, name, best score and hearts of its entry,
// open or locked; it starts its level, and a locked one is opened by a rewarded advert.
#pragma once

#include <cstdint>

#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

class LevelLister;
class SceneLoaderBtn;
struct LevelBtnDetails;

class LevelButton : public tw::Component {
public:
    tw::Ref<LevelLister> lister;
    int32_t id_no = 0;  // the entry shown
    tw::Ref<tw::Button> button;
    tw::Ref<SceneLoaderBtn> sceneLoader;
    tw::Ref<tw::Image> picture;
    tw::Ref<tw::Text> nameText;
    tw::Ref<tw::Text> scoreText;
    tw::Ref<tw::Image> hearts;  // filled to lives / 3
    tw::Ref<tw::GameObject> openPreview;
    tw::Ref<tw::GameObject> lockedPreview;

    LevelBtnDetails* Details() const;
    // Redraws the button from its entry and stored record.
    void Change();
    // Starts the open level: a free match on the questions of the entry's package, with the
    // ladder's own prizes; the result is kept in the entry's record.
    void Play();
    // Asks before the advert; remembers this button with the wallet manager.
    void Unlock();
    void WatchVideoAd();
    // Opens and buys the level, then shows the list again.
    void Buy();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    tw::Routine ReportAchievement();
};
