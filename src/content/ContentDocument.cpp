#include "content/ContentDocument.h"

#include "platform/json/Record.h"

tw::json::Status InterpretContentDocument(std::string& text, AllLists& catalogue) {
    tw::json::Document parsed;
    if (!parsed.ParseInPlace(text))
        return tw::json::Status::Error("not valid JSON: " + parsed.error());
    // A document of null would read as one with no sections.
    if (parsed.root().kind() != tw::json::Kind::Object)
        return tw::json::Status::Error(std::string("expected an object, found ") +
                                       tw::json::KindName(parsed.root().kind()));
    ContentDocument doc;
    tw::json::Status status;
    tw::json::ReadNode(parsed.root(), doc, status);
    if (!status.ok())
        return status;
    catalogue._countryData = std::move(doc.countries);
    catalogue._supportedLanguages = doc.languages ? doc.languages->supportedLanguages : nullptr;
    catalogue._packagesDetail = std::move(doc.packages);
    catalogue._levelsDetail = std::move(doc.levels);
    catalogue._points = std::move(doc.points);
    catalogue._profileIcons = std::move(doc.profileIcons);
    catalogue._tilesMode = doc.questions ? doc.questions->tilesMode : nullptr;
    catalogue._statementsMode = doc.questions ? doc.questions->statements : nullptr;
    catalogue._wordBlocksMode = doc.questions ? doc.questions->wordBlocksMode : nullptr;
    catalogue._roulette = std::move(doc.roulette);
    catalogue._settings = std::move(doc.settings);
    catalogue._urls = std::move(doc.urls);
    return status;
}

tw::json::Status InterpretContentDocument(std::string_view text, AllLists& catalogue) {
    std::string copy(text);
    return InterpretContentDocument(copy, catalogue);
}
