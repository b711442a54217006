// The match-making screen: pretends to search for an opponent (three spins of the loading
// frame), then shows one drawn from the built-in name lists with its flag and picture, keeps it
// in the game manager and opens the game screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/io/TextAsset.h"
#include "platform/ui/Graphic.h"

// A country as the name lists write it, and the code of its flag picture.
struct CountryData {
    std::string name;
    std::string code;
};

struct OpponentProfile {
    tw::Ref<tw::Image> profile;
    tw::Ref<tw::Image> profileIcon;
    tw::Ref<tw::Text> name_text;
    tw::Ref<tw::Text> level_text;
};

class MultiPLayerSuffler : public tw::Component {
public:
    static constexpr float kSpinSeconds = 1.5f;
    static constexpr int kSpins = 3;
    static constexpr float kShowSeconds = 4;

    std::vector<CountryData> countryImages;
    std::shared_ptr<tw::TextAsset> male_name_data, female_name_data;
    OpponentProfile selected_Profile;
    tw::Ref<tw::Image> player_profile_Image, player_profileIcon_Image;
    tw::Ref<tw::Text> match_making_title;
    tw::SpritePtr questionMark_Sprite;
    tw::Ref<tw::GameObject> loadingFrame, wholeFrame, opponent_countryHolder;

    // The flag code of a country named in the lists; empty when no entry names it.
    std::string FlagCode(const std::string& country) const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    tw::Routine Search();
    void ShowOpponent();

    tw::RoutineHandle search_;
};
