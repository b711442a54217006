// One shown achievement: its progress towards the target with its bar, its reward, and
// where its progress is stored in the profile.
#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class AchievementPrefab : public tw::Component {
public:
    std::string id;
    int power = 0;
    int progress = 0;
    int reward = 0;
    std::string title;
    std::string titleKey, titleValue;  // the title in the chosen language (see AchievementDetail)
    std::string description;
    bool completed = false;
    bool saved = false;    // has an entry in the profile's stored progress
    int saved_index = -1;  // its position there

    tw::Ref<tw::Image> icon;
    tw::Ref<tw::Text> title_text;
    tw::Ref<tw::Text> reward_text;
    tw::Ref<tw::GameObject> progress_bar;
    tw::Ref<tw::Image> filler;

    // Takes the definition's values into the labels; a target of 0 becomes 1, and a target of
    // 1 shows no bar. Returns whether the entry is already complete.
    bool Setup();
    // The title in the chosen language, ready for display.
    std::string ShownTitle() const;
    // The description in the chosen language (its text is the title's key followed by "Desc").
    std::string ShownDescription() const;
    // Fills the bar to progress / power.
    void ShowProgress();
    // Shows the description on the home screen's message line.
    void OnClick();
    // One step of progress for this entry.
    void AchievementProgress();

protected:
    // The reward line follows the chosen language.
    void Start() override;

private:
    void ShowTexts();
};
