// The content document as a whole: its ten recognised top-level sections, and the
// interpreter that fills the catalogue from the document's text.
#pragma once

#include <string>
#include <string_view>

#include "content/AllLists.h"
#include "platform/json/Status.h"

struct LanguagesSection {
    ContentList<SupportedLanguages> supportedLanguages;
};
TW_JSON_FIELDS(LanguagesSection, supportedLanguages)

struct QuestionsSection {
    ContentList<TilesMode> tilesMode;
    ContentList<Statements> statements;
    ContentList<WordBlocksMode> wordBlocksMode;
    ContentList<LanguageStatements> languageStatements;  // added later; older documents lack it
};
TW_JSON_FIELDS(QuestionsSection, tilesMode, statements, wordBlocksMode, languageStatements)

struct ContentDocument {
    ContentList<CountriesData> countries;
    ContentRecord<LanguagesSection> languages;
    ContentList<PackagesDetail> packages;
    ContentList<LevelDetail> levels;
    ContentRecord<Points> points;
    ContentList<ProfileIcons> profileIcons;
    ContentRecord<QuestionsSection> questions;
    ContentRecord<Roulette> roulette;
    ContentRecord<Settings> settings;
    ContentRecord<Urls> urls;
};
TW_JSON_FIELDS(ContentDocument, countries, languages, packages, levels, points, profileIcons,
               questions, roulette, settings, urls)

// Reads the document and, when every value in it has the expected form, replaces all content
// fields of the catalogue (an absent section becomes null). A document that is not JSON, or
// holds a value of the wrong type, leaves the catalogue as it was; the status says why.
// The text may be given spare capacity so that it is parsed without a copy.
tw::json::Status InterpretContentDocument(std::string& text, AllLists& catalogue);
tw::json::Status InterpretContentDocument(std::string_view text, AllLists& catalogue);
