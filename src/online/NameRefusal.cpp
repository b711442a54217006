/*
 * Checks a player name against the name rules and, when it is refused, shows the reason in the
 * chosen language and plays the error sound. An empty result means the name was accepted.
 */
#include "online/NameRefusal.h"

#include "content/LanguageManager.h"
#include "player/NameRules.h"
#include "progression/AchievementManager.h"
#include "services/SoundManager.h"

namespace {

// The name rules' refusal in the chosen language.
std::string ShownRefusal(const std::string& refusal) {
    struct Worded {
        const char* english;
        const char* key;
    };
    // The English sentences serve as lookup keys and must match CheckPlayerName's results
    // character for character; a text that matches neither is shown untranslated.
    for (const Worded& w :
         {Worded{"Please, don't use any specical characters.", "strNameSpecialCharacters"},
          Worded{"Username is too short!", "strNameTooShort"}})
        if (refusal == w.english)
            return LanguageManager::DisplayText(w.key, refusal);
    return refusal;
}

}  // namespace

std::string RefuseBadPlayerName(const std::string& name) {
    const std::string refusal = CheckPlayerName(name);
    if (refusal.empty())
        return refusal;
    if (AchievementManager* messages = AchievementManager::Instance())
        messages->ViewDescription(ShownRefusal(refusal));
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlaySound(SoundEffects::error);
    // Returns the untranslated text, so the result does not depend on the chosen language.
    return refusal;
}
