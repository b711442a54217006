#include "content/ContentDocument.h"

#include <memory>

#include "platform/json/Record.h"
#include "platform/json/Text.h"

namespace {

// A read document with the parsed strings its texts borrow: each section handed to the
// catalogue keeps both alive. Borrowing spares a copy of every text of a large document.
struct KeptDocument {
    tw::json::TextStore texts{tw::json::TextStore::BorrowParsed{}};
    std::shared_ptr<const void> strings;
    ContentDocument doc;
};

template <class T>
std::shared_ptr<const T> Keeping(const std::shared_ptr<KeptDocument>& kept,
                                 const std::shared_ptr<const T>& section) {
    if (!section)
        return nullptr;
    return std::shared_ptr<const T>(kept, section.get());
}

}  // namespace

tw::json::Status InterpretContentDocument(std::string& text, AllLists& catalogue) {
    tw::json::Document parsed;
    if (!parsed.ParseInPlace(text))
        return tw::json::Status::Error("not valid JSON: " + parsed.error());
    // A document of null would read as one with no sections.
    if (parsed.root().kind() != tw::json::Kind::Object)
        return tw::json::Status::Error(std::string("expected an object, found ") +
                                       tw::json::KindName(parsed.root().kind()));
    auto kept = std::make_shared<KeptDocument>();
    tw::json::Status status;
    {
        tw::json::TextStore::Scope scope(kept->texts);
        tw::json::ReadNode(parsed.root(), kept->doc, status);
    }
    if (!status.ok())
        return status;
    kept->strings = parsed.TakeStrings();
    const ContentDocument& doc = kept->doc;
    catalogue._countryData = Keeping(kept, doc.countries);
    catalogue._supportedLanguages =
        doc.languages ? Keeping(kept, doc.languages->supportedLanguages) : nullptr;
    catalogue._packagesDetail = Keeping(kept, doc.packages);
    catalogue._levelsDetail = Keeping(kept, doc.levels);
    catalogue._points = Keeping(kept, doc.points);
    catalogue._profileIcons = Keeping(kept, doc.profileIcons);
    catalogue._tilesMode = doc.questions ? Keeping(kept, doc.questions->tilesMode) : nullptr;
    catalogue._statementsMode = doc.questions ? Keeping(kept, doc.questions->statements) : nullptr;
    catalogue._wordBlocksMode =
        doc.questions ? Keeping(kept, doc.questions->wordBlocksMode) : nullptr;
    catalogue._languageStatements =
        doc.questions ? Keeping(kept, doc.questions->languageStatements) : nullptr;
    catalogue._roulette = Keeping(kept, doc.roulette);
    catalogue._settings = Keeping(kept, doc.settings);
    catalogue._urls = Keeping(kept, doc.urls);
    return status;
}

tw::json::Status InterpretContentDocument(std::string_view text, AllLists& catalogue) {
    std::string copy(text);
    return InterpretContentDocument(copy, catalogue);
}
