#include "content/ChangeLanguage.h"

#include "content/LanguageManager.h"
#include "widgets/Popper.h"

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
    // Closed by its own slide, which lifts its dimming too; a chooser not on screen (the
    // chosen language switched on as the chooser is filled) stays as it is.
    tw::GameObject* chooser = popper.get();
    if (!chooser || !chooser->activeInHierarchy())
        return;
    if (auto* slide = chooser->GetComponent<Popper>())
        slide->SlideDown();
    else
        chooser->SetActive(false);
}
