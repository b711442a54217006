// The content catalogue: the records of the content document for the whole run, on the
// object "AllList". Only the content interpreter writes the content fields.
#pragma once

#include <string>
#include <vector>

#include "content/ContentTypes.h"
#include "content/CountriesData.h"
#include "content/PackageRecords.h"
#include "content/ProfileIcons.h"
#include "content/QuestionRecords.h"
#include "content/Roulette.h"
#include "content/SettingsRecords.h"
#include "content/SupportedLanguages.h"
#include "content/Users.h"
#include "platform/engine/World.h"

class AllLists : public tw::Component {
public:
    std::vector<Users> _users1;
    ContentList<CountriesData> _countryData;
    ContentRecord<Points> _points;
    ContentRecord<Settings> _settings;
    ContentRecord<Urls> _urls;
    ContentRecord<Roulette> _roulette;
    ContentList<TilesMode> _tilesMode;
    ContentList<Statements> _statementsMode;
    ContentList<WordBlocksMode> _wordBlocksMode;
    ContentList<LanguageStatements> _languageStatements;  // the other languages' statements
    ContentList<PackagesDetail> _packagesDetail;
    ContentList<LevelDetail> _levelsDetail;
    ContentList<SupportedLanguages> _supportedLanguages;
    ContentList<ProfileIcons> _profileIcons;
    std::string defaultLanguage = "en-US";
    // The language of the questions' "statements".
    static constexpr const char* kStatementsLanguage = "en-US";
    bool isFirstLoaded = false;      // the content document has been interpreted
    bool isGameSceneLoaded = false;  // the game screen has started its first match

    // The interface texts of the first language with this code; none when no language (or
    // no text set) has it.
    const LanguageDatas* GetLanguageKeys(const std::string& code) const;

    // The statements written in the language with this code: the English ones (the questions'
    // "statements") for "en-US", else that language's own; null when the document has none.
    ContentList<Statements> StatementsIn(const std::string& code) const;

protected:
    void Awake() override;

private:
    static tw::Ref<AllLists> instance_;
};
