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

ContentList<Statements> AllLists::StatementsIn(const std::string& code) const {
    if (code == kStatementsLanguage)
        return _statementsMode;
    if (!_languageStatements)
        return nullptr;
    for (const LanguageStatements& language : *_languageStatements)
        if (language.langId == code)
            return ContentList<Statements>(_languageStatements, &language.statements);
    return nullptr;
}
