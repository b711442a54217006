#include "content/ChangeLanguage.h"

#include "content/LanguageManager.h"

void ChangeLanguage::Start() {
    if (tw::Toggle* toggle = button_Toggle.get())
        toggle->onValueChanged.Connect(this, [this](bool on) {
            if (on)
                ChangeLang();
        });
}

void ChangeLanguage::ChangeLang() {
    if (LanguageManager::Instance)
        LanguageManager::Instance->ChangeLang(language_code);
    if (tw::GameObject* chooser = popper.get())
        chooser->SetActive(false);
}
