#include "content/AllLists.h"

tw::Ref<AllLists> AllLists::instance_;

void AllLists::Awake() {
    tw::KeepSingleInstance(this, instance_);
}

const LanguageDatas* AllLists::GetLanguageKeys(const std::string& code) const {
    if (!_supportedLanguages)
        return nullptr;
    for (const SupportedLanguages& language : *_supportedLanguages) {
        if (language.name != code)
            continue;
        return language.data.empty() ? nullptr : &language.data.front();
    }
    return nullptr;
}
