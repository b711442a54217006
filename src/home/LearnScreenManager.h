// The learn screen: the countries of one learn pack as flip cards in the interface language,
// a pop-up list of the packs to choose from, and the cards' turns (one card shows its back
// at a time, and turns back by itself after a while).
#pragma once

#include <string>
#include <vector>

#include "home/LearnCategorySelectToggle.h"
#include "home/LearnFlagData.h"
#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

class GameManager;
class ImageHolder;
class Popper;
class ProfileManager;

class LearnScreenManager : public tw::Component {
public:
    // The pack that selects every country, whatever its pack.
    static constexpr const char* kEveryCountry = "ALIEN";

    tw::Ref<tw::GameObject> _LearnPackSelectContainer;
    tw::ObjectTemplate _PackSelectorToogle;  // builds a LearnCategorySelectToggle with a Toggle
    tw::Ref<tw::ToggleGroup> _ToggleGroup;
    int _PackId = 1;
    std::string _SelectedPack = "BABY";
    tw::Ref<tw::Image> _SelectedPackIcon;
    tw::Ref<tw::Button> _CategoryButton;  // its child label shows the selected pack
    tw::ObjectTemplate _LearnFlagPrefab;  // builds a LearnFlagData with a Button
    tw::Ref<tw::GameObject> _LearnFlagContainer;
    float _Timer = 0.4f;          // seconds of one card turn
    float _FlipBackTimer = 3.0f;  // seconds a turned card shows its back
    std::vector<tw::Ref<LearnFlagData>> _GeneratedFlag;
    std::vector<tw::Ref<LearnCategorySelectToggle>> _AllPacks;
    std::vector<tw::Ref<LearnFlagData>> _FlippedFlag;
    tw::Ref<Popper> _PopUp;
    tw::Ref<GameManager> _GameManager;
    tw::Ref<ProfileManager> _ProfileManager;
    tw::Ref<ImageHolder> _ImageHolder;

    // A pack label: the number in parentheses, a space, the name.
    static std::string PackLabel(int number, const std::string& name);

    void Init();
    // Fills the pack list, the selected pack switched on.
    void ChooseLearnPack();
    // The cards of the selected pack.
    void GenerateLearnFlag();
    // Turns a card to its front.
    void FlipToMain(LearnFlagData* flagItem);
    void ClearDatas();
    void ClearPacks();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCardTapped(LearnFlagData* card);
    void SelectPack(int id, const std::string& packageName);
    tw::Routine TurnBack(tw::Ref<LearnFlagData> card);
};
