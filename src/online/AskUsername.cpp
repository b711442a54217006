#include "online/AskUsername.h"

#include "online/NameRefusal.h"
#include "player/ProfileManager.h"
#include "player/SaveManager.h"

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
    if (!RefuseBadPlayerName(name).empty())
        return;
    ProfileManager* pm = ProfileManager::Instance();
    if (ProfileInfo* profile = pm ? pm->_ProfileInfo.get() : nullptr) {
        profile->ChangeName(name);
        // A name the prompt accepted is kept: the record is saved with it.
        SaveManager::SavePlayerStat(profile);
    }
    tw::Destroy(gameObject());
}
