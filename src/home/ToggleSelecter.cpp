#include "home/ToggleSelecter.h"

#include "content/LanguageManager.h"
#include "platform/engine/Tween.h"
#include "progression/NewListLevels.h"
#include "services/AnalyticsEvents.h"
#include "services/GameManager.h"
#include "services/SoundManager.h"

namespace {

bool IsOpen(const tw::Ref<tw::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

}  // namespace

void ToggleSelecter::Start() {
    if (!gameManager)
        gameManager = PGameManager::instance;
    if (!info && gameManager)
        info = gameManager->profile_info;
    if (CountryQuestionWanted())
        AskForFlag();
    if (ProfileInfo* p = info.get())
        UpdateLevelUI(p->playerXP, p->playerLevel);
    analytics::Send("ViewOpen, HomePage");
    StartCoroutine(OpenLater());
    if (PGameManager* wallet = gameManager.get()) {
        wallet->levelUnlock_Conformer = levelUnlockConfirmation;
        wallet->coin_holder = coinHolder;
        wallet->gem_holder = gemHolder;
        tw::Ref<ToggleSelecter> self = this;
        wallet->homeLevelBars = [self](int playerXP, int playerLevel) {
            if (self)
                self->UpdateLevelUI(playerXP, playerLevel);
        };
    }
    if (SoundManager* sounds = SoundManager::Instance.get())
        sounds->SmoothMusicPlay(music_audio, 0.02f);
    if (LanguageManager* languages = LanguageManager::Instance.get())
        languages->ListLanguages();
    Initialize();
    CheckFirstLoad();
}

bool ToggleSelecter::CountryQuestionWanted() const {
    const ProfileInfo* p = info.get();
    return p && !IsOpen(opponentSearchPanel) &&
           (p->countryFlag.empty() || p->countryFlag == "n/a") && p->gamePlayedCount > 1;
}

void ToggleSelecter::AskForFlag() {
    if (tw::GameObject* panel = askCountryObj.get())
        panel->SetActive(true);
}

void ToggleSelecter::UpdateLevelUI(int playerXP, int playerLvl) {
    const float fill = static_cast<float>(playerXP) / static_cast<float>(playerLvl * 2 + 10);
    for (auto& image : level_images)
        if (image)
            image->fillAmount = fill;
    for (auto& label : level_texts)
        if (label)
            label->text = std::to_string(playerLvl);
}

tw::Routine ToggleSelecter::OpenLater() {
    co_await tw::Wait(1.0);
    OnOpen();
}

void ToggleSelecter::OnOpen() {
    ProfileInfo* p = info.get();
    PGameManager* wallet = gameManager.get();
    if (!p || !wallet)
        return;
    if (p->gamePlayedCount == 0)
        p->genName = p->playerName;
    if (wallet->current_gameOpen_count == wallet->registered_gameOpen_count ||
        p->genName != p->playerName)
        return;
    if (p->gamePlayedCount > 0) {
        if (IsOpen(opponentSearchPanel) || IsOpen(askCountryObj))
            return;
        if (tw::GameObject* question = tw::Instantiate(userNameQuestion, new_ui_spwan_parent.get()))
            SettleInstantiate(question);
    }
    wallet->registered_gameOpen_count = wallet->current_gameOpen_count;
}

void ToggleSelecter::Loaded() {
    Initialize();
}

void ToggleSelecter::Initialize() {
    if (LanguageManager* languages = LanguageManager::Instance.get()) {
        languages->LanguagePannel = languagePanel;
        languages->languageButton_Parent = languageToggleParent;
        languages->language_button = languageFlag;
        languages->language_button2 = languageFlag2;
        // The flags show the language in use until another is chosen.
        if (languages->selected_Language)
            for (tw::Image* flag : {languageFlag.get(), languageFlag2.get()})
                if (flag)
                    flag->sprite = languages->LanguageIcon(*languages->selected_Language);
    }
    LoadAudioData();
    // The chooser is filled by the language manager shortly after the screen opens; it calls
    // Loaded() then.
    if (tw::GameObject* parent = languageToggleParent.get(); parent && !parent->children().empty())
        BindLanguageButtons();
}

void ToggleSelecter::BindLanguageButtons() {
    tw::GameObject* parent = languageToggleParent.get();
    if (!parent)
        return;
    languageButtons.clear();
    std::vector<tw::Toggle*> toggles;
    for (tw::GameObject* child : parent->children()) {
        tw::Toggle* toggle = child->GetComponentInChildren<tw::Toggle>(true);
        languageButtons.push_back({child->name, toggle});
        if (toggle)
            toggles.push_back(toggle);
    }
    if (PGameManager* wallet = gameManager.get())
        wallet->LoadLanguageData(toggles);
}

void ToggleSelecter::LoadAudioData() {
    if (PGameManager* wallet = gameManager.get())
        wallet->LoadAudioData(musicButton.get(), audioButton.get());
}

void ToggleSelecter::CheckFirstLoad() {
    PGameManager* wallet = gameManager.get();
    if (!wallet || !wallet->first_load)
        return;
    if (NewListLevels* levels = nll.get())
        levels->FirstTutorialLevel();
    wallet->first_load = false;
}

int ToggleSelecter::LangBtnReturn(const std::string& code) const {
    for (size_t i = 0; i < languageButtons.size(); ++i)
        if (languageButtons[i].name == code)
            return static_cast<int>(i);
    return 0;
}

void ToggleSelecter::ResetGame() {
    if (PGameManager* wallet = gameManager.get())
        wallet->ResetGame();
}

void ToggleSelecter::PlayAnim(tw::GameObject* holder) {
    if (!holder)
        return;
    tw::Ref<tw::GameObject> target = holder;
    tw::Tweens::Scale(holder, {1.05f, 1.05f, 1}, 0.05f).setOnComplete([target] {
        if (target)
            tw::Tweens::Scale(target.get(), {1, 1, 1}, 0.05f);
    });
}

void ToggleSelecter::SettleInstantiate(tw::GameObject* obj) {
    if (!obj)
        return;
    obj->transform.localScale = {1, 1, 1};
    obj->transform.sizeDelta = {0, 0};
    obj->transform.anchoredPosition = {0, 0, 0};
}

void ToggleSelecter::MusicVol(bool on) {
    if (SoundManager* sounds = SoundManager::Instance.get())
        sounds->MusicVol(on);
}

void ToggleSelecter::GameVol(bool on) {
    if (SoundManager* sounds = SoundManager::Instance.get())
        sounds->GameVol(on);
}
