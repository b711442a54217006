// The question bank the content generator writes: statements in every interface language,
// facts asked and answered right, borders by land only, every statement traced to its data, and
// a document that older readers still read and that the generator repeats byte for byte, with
// its flag pictures.
#include <gtest/gtest.h>
#include <simdjson.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/AllLists.h"
#include "content/ContentDocument.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using simdjson::dom::array;
using simdjson::dom::element;

const fs::path kAssets = TARNWICK_ASSET_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Str(element e) {
    return std::string(std::string_view(e));
}

struct Question {
    int difficulty = 0;
    std::string statement, correctAnswer;
    std::vector<std::string> options;
};

class ContentGenerator : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        parser_ = new simdjson::dom::parser();
        sourcesParser_ = new simdjson::dom::parser();
        document_ = parser_->load((kAssets / "content" / "gameData.json").string());
        sources_ = sourcesParser_->load((kAssets / "content" / "gameData.sources.json").string());
        questions_ = new std::map<std::string, std::vector<Question>>();
        (*questions_)["en-US"] = Read(document_["questions"]["statements"]);
        for (element l : array(document_["questions"]["languageStatements"]))
            (*questions_)[Str(l["langId"])] = Read(l["statements"]);
    }
    static void TearDownTestSuite() {
        delete questions_;
        delete parser_;
        delete sourcesParser_;
    }
    static std::vector<Question> Read(element list) {
        std::vector<Question> out;
        for (element s : array(list)) {
            Question q;
            q.difficulty = int(int64_t(s["difficulty"]));
            q.statement = Str(s["statement"]);
            q.correctAnswer = Str(s["correctAnswer"]);
            for (const char* key : {"A", "B", "C", "D"})
                q.options.push_back(Str(s[key]));
            out.push_back(std::move(q));
        }
        return out;
    }
    static const std::vector<Question>& In(const std::string& language) {
        return questions_->at(language);
    }
    // The question with this text and right answer, or null.
    static const Question* Find(const std::string& language, const std::string& statement,
                                const std::string& answer = "") {
        for (const Question& q : In(language))
            if (q.statement == statement && (answer.empty() || q.correctAnswer == answer))
                return &q;
        return nullptr;
    }

    static inline simdjson::dom::parser* parser_ = nullptr;
    static inline simdjson::dom::parser* sourcesParser_ = nullptr;
    static inline element document_, sources_;
    static inline std::map<std::string, std::vector<Question>>* questions_ = nullptr;
};

TEST_F(ContentGenerator, EveryLanguageHoldsABankForEveryClass) {
    std::set<std::string> languages;
    for (element l : array(document_["languages"]["supportedLanguages"]))
        languages.insert(Str(l["name"]));
    std::set<std::string> written;
    for (const auto& [language, list] : *questions_)
        written.insert(language);
    EXPECT_EQ(written, languages);
    for (const auto& [language, list] : *questions_) {
        SCOPED_TRACE(language);
        EXPECT_GE(list.size(), 2000u);
        std::map<int, int> perClass;
        for (const Question& q : list) {
            ++perClass[q.difficulty];
            EXPECT_EQ(std::set<std::string>(q.options.begin(), q.options.end()).size(), 4u)
                << q.statement;
            EXPECT_EQ(std::count(q.options.begin(), q.options.end(), q.correctAnswer), 1)
                << q.statement;
        }
        for (int cls = -1; cls <= 4; ++cls)
            EXPECT_GE(perClass[cls], 200) << "class " << cls;
    }
}

TEST_F(ContentGenerator, NoTextIsAskedMoreThanTenTimesInAClass) {
    for (const auto& [language, list] : *questions_) {
        std::map<std::pair<int, std::string>, int> times;
        for (const Question& q : list)
            ++times[{q.difficulty, q.statement}];
        for (const auto& [key, n] : times)
            EXPECT_LE(n, 10) << language << " class " << key.first << ": " << key.second;
    }
}

TEST_F(ContentGenerator, KnownFactsAreAskedAndAnsweredRight) {
    struct Fact {
        const char* language;
        const char* statement;
        const char* answer;
    };
    for (const Fact& f : {
             Fact{"en-US", "What is the capital of France?", "Paris"},
             Fact{"en-US", "Which of these countries shares a land border with Spain?", "France"},
             Fact{"en-US", "Which of these countries is landlocked?", "Switzerland"},
             Fact{"en-US", "Which currency is used in Japan?", "Japanese Yen"},
             Fact{"en-US", "With how many countries does India share a land border?", "6"},
             Fact{"fr-FR", "France\u00a0: quelle est la capitale de ce pays\u00a0?", "Paris"},
             Fact{"fr-FR", "France\u00a0: quelle monnaie utilise ce pays\u00a0?", "euro"},
             Fact{"de-DE", "Deutschland: Welche Internetdomain hat dieses Land?", ".de"},
             Fact{"ar-SA", "ما عاصمة مصر؟", "القاهرة"},
         }) {
        EXPECT_TRUE(Find(f.language, f.statement, f.answer)) << f.language << ": " << f.statement;
    }
    // Asked only with a right answer that is true: a landlocked country among coastal ones.
    const std::set<std::string> coastal = {"Greece",  "Sweden", "Portugal", "Netherlands",
                                           "Belgium", "Kenya",  "Ghana",    "Egypt"};
    for (const Question& q : In("en-US")) {
        if (q.statement != "Which of these countries is landlocked?")
            continue;
        EXPECT_FALSE(coastal.count(q.correctAnswer)) << q.correctAnswer;
    }
}

// Demonyms come in every language whose data has them, traced to that data; a language
// without them (Portuguese, Arabic) asks none rather than an English one.
TEST_F(ContentGenerator, DemonymsAreAskedInEachLanguageThatHasThemAndNowhereElse) {
    struct Demonym {
        const char* language;
        const char* statement;
        const char* answer;
        const char* field;  // where the language's demonyms come from
    };
    for (const Demonym& d : {
             Demonym{"en-US", "What is a person from Japan called?", "Japanese",
                     "world-countries demonyms"},
             Demonym{"fr-FR", "Japon\u00a0: comment appelle-t-on un habitant de ce pays\u00a0?",
                     "Japonais", "world-countries demonyms"},
             Demonym{"es-ES", "Japón: ¿cuál es el gentilicio de este país?", "japonés",
                     "i18n-nationality nationalities"},
             Demonym{"de-DE", "Frankreich: Wie lautet das zugehörige Adjektiv?", "französisch",
                     "i18n-nationality nationalities"},
             Demonym{"it-IT", "Germania: come si chiama un abitante di questo paese?", "tedesco",
                     "i18n-nationality nationalities"},
         }) {
        SCOPED_TRACE(d.language);
        const Question* q = Find(d.language, d.statement, d.answer);
        ASSERT_TRUE(q) << d.statement;
        element t = array(sources_["languages"][d.language]).at(size_t(q - In(d.language).data()));
        EXPECT_EQ(Str(t["kind"]), "demonym");
        EXPECT_EQ(Str(array(t["fields"]).at(0)), d.field);
    }
    const std::string englishDemonyms[] = {"Japanese", "German", "French", "Mexican"};
    for (const auto& [language, list] : *questions_) {
        size_t asked = 0;
        array traces = sources_["languages"][language];
        for (size_t i = 0; i < list.size(); ++i) {
            std::string_view kind;
            if (traces.at(i)["kind"].get(kind) != simdjson::SUCCESS || kind != "demonym")
                continue;
            ++asked;
            if (language == "en-US")
                continue;
            for (const std::string& english : englishDemonyms)
                EXPECT_NE(list[i].correctAnswer, english) << language << ": " << list[i].statement;
        }
        if (language == "pt-PT" || language == "ar-SA")
            EXPECT_EQ(asked, 0u) << language;
        else
            EXPECT_GE(asked, 50u) << language;
    }
}

TEST_F(ContentGenerator, MaritimeAndDisputedPairsAreNeverAskedAsBorders) {
    std::set<std::pair<std::string, std::string>> excluded;
    for (element entry : array(sources_["borders"])) {
        array pair = entry["pair"];
        const std::string a = Str(pair.at(0)), b = Str(pair.at(1));
        excluded.insert({a, b});
        excluded.insert({b, a});
        EXPECT_FALSE(Str(entry["source"]).empty());
    }
    ASSERT_TRUE(excluded.count({"LK", "IN"}));
    for (const auto& [language, list] : *questions_) {
        array traces = sources_["languages"][language];
        ASSERT_EQ(traces.size(), list.size()) << language;
        size_t i = 0;
        for (element t : traces) {
            const Question& q = list[i++];
            std::string_view kindText;
            if (t["kind"].get(kindText) != simdjson::SUCCESS)
                continue;
            const std::string kind(kindText);
            const std::string country = Str(t["country"]);
            array options = t["options"];
            for (size_t k = 0; k < 4; ++k) {
                const std::string option = Str(options.at(k));
                const std::string code = option.substr(option.find(':') + 1);
                const bool right = q.options[k] == q.correctAnswer;
                // A neighbour asked as the right one, or one of the neighbours beside it.
                if ((kind == "neighbour" && right) || (kind == "notNeighbour" && !right)) {
                    EXPECT_FALSE(excluded.count({country, code})) << q.statement;
                }
            }
            if (kind == "neighbour" || kind == "notNeighbour" || kind == "borderCount") {
                EXPECT_NE(country, "LK") << "an island has no land border: " << q.statement;
            }
        }
    }
    EXPECT_FALSE(Find("en-US", "Which of these countries shares a land border with Sri Lanka?"));
}

TEST_F(ContentGenerator, EveryStatementIsTracedToWhereItCameFrom) {
    std::set<std::string> kinds;
    for (const auto& [language, list] : *questions_) {
        array traces = sources_["languages"][language];
        ASSERT_EQ(traces.size(), list.size());
        for (element t : traces) {
            int64_t row = 0;
            if (t["row"].get(row) == simdjson::SUCCESS) {
                EXPECT_EQ(language, "en-US") << "the authored sheet is English";
                continue;
            }
            kinds.insert(Str(t["kind"]));
            EXPECT_FALSE(Str(t["country"]).empty());
            EXPECT_GT(array(t["fields"]).size(), 0u);
            EXPECT_EQ(array(t["options"]).size(), 4u);
        }
    }
    EXPECT_GE(kinds.size(), 15u);
    // The capital of France: its kind, country and field.
    const auto& english = In("en-US");
    const Question* paris = Find("en-US", "What is the capital of France?");
    ASSERT_TRUE(paris);
    element t = array(sources_["languages"]["en-US"]).at(size_t(paris - english.data()));
    EXPECT_EQ(Str(t["kind"]), "capital");
    EXPECT_EQ(Str(t["country"]), "FR");
    EXPECT_EQ(Str(array(t["fields"]).at(0)), "world-countries capital");
}

TEST_F(ContentGenerator, TheDocumentReadsTheOldWayWithTheEnglishStatementsInTheirPlace) {
    TestWorld t;
    auto* catalogue = tw::NewObject("AllList")->AddComponent<AllLists>();
    std::string text = ReadFile(kAssets / "content" / "gameData.json");
    ASSERT_TRUE(InterpretContentDocument(std::string_view(text), *catalogue).ok());
    ASSERT_TRUE(catalogue->_statementsMode);
    ASSERT_EQ(catalogue->_statementsMode->size(), In("en-US").size());
    EXPECT_EQ(catalogue->_statementsMode->front().statement, In("en-US").front().statement);
    ASSERT_TRUE(catalogue->_languageStatements);
    EXPECT_EQ(catalogue->_languageStatements->size(), questions_->size() - 1);
    EXPECT_EQ(catalogue->StatementsIn("ar-SA")->size(), In("ar-SA").size());
    EXPECT_FALSE(catalogue->StatementsIn("xx-XX"));

    // A document of the old format, without the member, reads as before.
    const std::string member = ",\"languageStatements\":";
    const size_t at = text.find(member);
    ASSERT_NE(at, std::string::npos);
    const size_t end = text.find("]},\"roulette\"", at);  // the member is the questions' last
    ASSERT_NE(end, std::string::npos);
    std::string old = text.substr(0, at) + text.substr(end + 1);
    auto* older = tw::NewObject("AllList")->AddComponent<AllLists>();
    ASSERT_TRUE(InterpretContentDocument(std::string_view(old), *older).ok());
    EXPECT_EQ(older->_statementsMode->size(), In("en-US").size());
    EXPECT_FALSE(older->_languageStatements);
    EXPECT_EQ(older->StatementsIn("en-US"), older->_statementsMode);
}

TEST_F(ContentGenerator, TheGeneratorRepeatsItselfByteForByte) {
    const fs::path again =
        fs::temp_directory_path() / ("tarnwick_content_" + std::to_string(::getpid()));
    fs::remove_all(again);
    const std::string command =
        std::string("\"") + TARNWICK_NODE + "\" \"" + TARNWICK_CONTENT_TOOL + "\" --out \"" +
        (again / "gameData.json").string() + "\" --flags \"" + (again / "flags").string() +
        "\" > /dev/null && \"" + TARNWICK_FLAGS_TOOL + "\" \"" + (again / "flags").string() +
        "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const auto& flag : fs::directory_iterator(again / "flags"))
        EXPECT_TRUE(ReadFile(flag.path()) == ReadFile(kAssets / "flags" / flag.path().filename()))
            << flag.path().filename();
    EXPECT_TRUE(ReadFile(again / "gameData.json") ==
                ReadFile(kAssets / "content" / "gameData.json"));
    EXPECT_TRUE(ReadFile(again / "gameData.sources.json") ==
                ReadFile(kAssets / "content" / "gameData.sources.json"));
    fs::remove_all(again);
}

}  // namespace
