#include "content/LanguageManager.h"

tw::Ref<LanguageManager> LanguageManager::Instance;

void LanguageManager::Awake() {
    tw::KeepSingleInstance(this, Instance);
}

void LanguageManager::Init() {
    if (auto* obj = tw::Find("AllList"))
        allLists = obj->GetComponent<AllLists>();
    if (auto* obj = tw::Find("ImageHolder"))
        ih = obj->GetComponent<ImageHolder>();
    isLanguageSet = false;
}

void LanguageManager::ChangeLang(const std::string& code) {
    selected_Language = nullptr;
    if (allLists && allLists->_supportedLanguages) {
        for (const SupportedLanguages& language : *allLists->_supportedLanguages) {
            if (language.name == code) {
                selected_Language = &language;
                break;
            }
        }
    }
    isLanguageSet = true;
}
