#include "match/RecentQuestions.h"

#include <charconv>
#include <string_view>

#include "platform/io/PlayerPrefs.h"

namespace recentquestions {

std::string KeyOf(int difficulty) {
    return "RecentQuestions" + std::to_string(difficulty);
}

std::string Format(const deck::MatchHistory& history) {
    std::string out;
    char digits[8];
    for (size_t m = 0; m < history.size(); ++m) {
        if (m > 0)
            out += ';';
        for (size_t q = 0; q < history[m].size(); ++q) {
            if (q > 0)
                out += ',';
            auto end = std::to_chars(digits, digits + sizeof digits, history[m][q], 16).ptr;
            out.append(digits, end);
        }
    }
    return out;
}

deck::MatchHistory Parse(const std::string& text) {
    deck::MatchHistory history;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t cut = rest.find(';');
        std::string_view match = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        std::vector<uint32_t> ids;
        while (!match.empty()) {
            const size_t comma = match.find(',');
            std::string_view token = match.substr(0, comma);
            match = comma == std::string_view::npos ? std::string_view() : match.substr(comma + 1);
            uint32_t id = 0;
            auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), id, 16);
            if (error == std::errc() && end == token.data() + token.size() && !token.empty())
                ids.push_back(id);
        }
        if (!ids.empty())
            history.push_back(std::move(ids));
    }
    while (history.size() > deck::kRememberedMatches)
        history.erase(history.begin());
    return history;
}

deck::MatchHistory Load(int difficulty) {
    return Parse(tw::PlayerPrefs::GetString(KeyOf(difficulty)));
}

void RememberMatch(int difficulty, const deck::StatementList& dealt) {
    deck::MatchHistory history = Load(difficulty);
    std::vector<uint32_t> ids;
    for (const Statements* s : dealt)
        ids.push_back(deck::QuestionId(*s));
    history.push_back(std::move(ids));
    while (history.size() > deck::kRememberedMatches)
        history.erase(history.begin());
    tw::PlayerPrefs::SetString(KeyOf(difficulty), Format(history));
}

void RememberReplacement(int difficulty, const Statements& shown) {
    deck::MatchHistory history = Load(difficulty);
    if (history.empty())
        history.emplace_back();
    history.back().push_back(deck::QuestionId(shown));
    tw::PlayerPrefs::SetString(KeyOf(difficulty), Format(history));
}

}  // namespace recentquestions
