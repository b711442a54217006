/*
 * Checks a typed name with CheckPlayerName and either shows the refusal or stores the name. A
 * refusal plays the error sound and leaves the prompt open for another try. An accepted name goes
 * into the profile, is saved, and the prompt object is destroyed.
 */
#include "online/AskUsername.h"

#include "content/LanguageManager.h"
#include "player/NameRules.h"
#include "player/ProfileManager.h"
#include "player/SaveManager.h"
#include "progression/AchievementManager.h"
#include "services/SoundManager.h"

namespace {

// The name rules' refusal in the chosen language.
std::string ShownRefusal(const std::string& refusal) {
    struct Worded {
        const char* english;
        const char* key;
    };
    // The refusal is recognised by its exact English text, so these strings must match those of
    // CheckPlayerName character for character. One that matches neither is shown untranslated.
    for (const Worded& w :
         {Worded{"Please, don't use any specical characters.", "strNameSpecialCharacters"},
          Worded{"Username is too short!", "strNameTooShort"}})
        if (refusal == w.english)
            return LanguageManager::DisplayText(w.key, refusal);
    return refusal;
}

}  // namespace

void AskUsername::Start() {
    if (!submit_button)
        return;
    tw::Ref<AskUsername> self = this;
    submit_button->onClick.Connect(gameObject(), [self] {
        if (self)
            self->OnSubmit();
    });
}

void AskUsername::OnSubmit() {
    const std::string name = input_Field ? input_Field->text() : "";
    // An empty refusal means the name passed; a missing input field is checked as an empty name.
    const std::string refusal = CheckPlayerName(name);
    if (!refusal.empty()) {
        if (AchievementManager* messages = AchievementManager::Instance())
            messages->ViewDescription(ShownRefusal(refusal));
        if (SoundManager* sound = SoundManager::Instance.get())
            sound->PlaySound(SoundEffects::error);
        return;
    }
    ProfileManager* pm = ProfileManager::Instance();
    if (ProfileInfo* profile = pm ? pm->_ProfileInfo.get() : nullptr) {
        profile->ChangeName(name);
        // A name the prompt accepted is kept: the record is saved with it.
        SaveManager::SavePlayerStat(profile);
    }
    // The prompt closes even when there was no profile to receive the name.
    tw::Destroy(gameObject());
}
