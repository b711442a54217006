// The home screen's controller: on opening it shows the player's level and wallet, plays the
// home music, fills the language chooser and the sound switches, asks for the player's country
// and (once per app opening, after a first finished match) for a name of their own, and on the
// very first run starts the tutorial level at once.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "player/PGameManager.h"
#include "player/ProfileInfo.h"

class NewListLevels;

class ToggleSelecter : public tw::Component {
public:
    struct LanguageButton {
        std::string name;
        tw::Ref<tw::Toggle> button;
    };

    tw::Ref<ProfileInfo> info;
    tw::Ref<PGameManager> gameManager;
    tw::AudioClipPtr music_audio;
    tw::Ref<tw::Toggle> musicButton, audioButton;
    tw::Ref<tw::GameObject> languagePanel;
    tw::Ref<tw::GameObject> languageToggleParent;
    tw::Ref<tw::Image> languageFlag, languageFlag2;
    std::vector<tw::Ref<tw::Image>> level_images;  // the player-level bars
    std::vector<tw::Ref<tw::Text>> level_texts;
    tw::Ref<tw::GameObject> askCountryObj;
    tw::Ref<tw::GameObject> opponentSearchPanel;
    tw::ObjectTemplate userNameQuestion;  // the name prompt
    tw::Ref<tw::GameObject> new_ui_spwan_parent;
    tw::Ref<NewListLevels> nll;
    tw::Ref<tw::GameObject> coinHolder, gemHolder, levelUnlockConfirmation;
    std::vector<LanguageButton> languageButtons;

    // The opening's later step, a second after the screen opened: the name question.
    void OnOpen();
    // The language chooser is filled: its buttons are bound and the language in use is on.
    void Loaded();
    // The language chooser, the sound switches and the chosen language.
    void Initialize();
    // Every player-level bar filled to playerXP / (2 playerLvl + 10), every label the level.
    void UpdateLevelUI(int playerXP, int playerLvl);
    void AskForFlag();
    // On the app's first run: the tutorial level at once.
    void CheckFirstLoad();
    // The index of the language toggle of that name; 0 when none has it.
    int LangBtnReturn(const std::string& code) const;
    void ResetGame();
    // Scales the holder up a little and back (0.05 s each way).
    void PlayAnim(tw::GameObject* holder);
    // Settles a new interface object in its parent: scale 1, no size change, centred.
    static void SettleInstantiate(tw::GameObject* obj);
    void MusicVol(bool on);
    void GameVol(bool on);
    void LoadAudioData();

protected:
    void Start() override;

private:
    bool CountryQuestionWanted() const;
    void BindLanguageButtons();
    tw::Routine OpenLater();
};
