#include "match/QuestionDeck.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>
#include <unordered_set>

#include "platform/engine/Random.h"

namespace deck {
namespace {

// The catalogue's classes by distance from `wanted`, the easier first at equal distance.
std::vector<int> ClassesByDistance(const std::vector<Statements>& catalogue, int wanted) {
    std::set<int> present;
    for (const Statements& s : catalogue)
        present.insert(s.difficulty);
    std::vector<int> order(present.begin(), present.end());
    std::stable_sort(order.begin(), order.end(), [wanted](int a, int b) {
        return std::abs(a - wanted) < std::abs(b - wanted);
    });
    return order;
}

StatementList OfClass(const std::vector<Statements>& catalogue, int difficulty) {
    StatementList out;
    for (const Statements& s : catalogue)
        if (s.difficulty == difficulty)
            out.push_back(&s);
    return out;
}

// Moves `count` statements drawn one by one from `from` to the end of `to`.
void Draw(StatementList& from, StatementList& to, int count) {
    for (int i = 0; i < count && !from.empty(); ++i) {
        int index = tw::Random::Range(0, static_cast<int>(from.size()));
        to.push_back(from[index]);
        from.erase(from.begin() + index);
    }
}

// The class's statements without the questions of the recent matches, from the newest match
// back, as many matches as leave a deck's worth.
StatementList Fresh(const StatementList& candidates, const MatchHistory& recent) {
    for (size_t from = 0; from < recent.size(); ++from) {
        std::unordered_set<uint32_t> asked;
        for (size_t m = from; m < recent.size(); ++m)
            asked.insert(recent[m].begin(), recent[m].end());
        StatementList fresh;
        for (const Statements* s : candidates)
            if (!asked.count(QuestionId(*s)))
                fresh.push_back(s);
        if (fresh.size() >= static_cast<size_t>(kDeckSize))
            return fresh;
    }
    return candidates;
}

void Hash(uint32_t& h, std::string_view text) {
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
}

}  // namespace

uint32_t QuestionId(const Statements& statement) {
    uint32_t h = 2166136261u;  // FNV-1a
    Hash(h, statement.statement);
    Hash(h, "\n");
    Hash(h, statement.correctAnswer);
    return h;
}

bool HoldsClass(const std::vector<Statements>& catalogue, int level) {
    const int wanted = DifficultyClassOf(level);
    return std::count_if(catalogue.begin(), catalogue.end(), [wanted](const Statements& s) {
               return s.difficulty == wanted;
           }) >= kDeckSize;
}

int DifficultyClassOf(int level) {
    switch (level) {
        case 0:
            return -1;
        case 1:
        case 2:
            return 0;
        case 3:
        case 4:
            return 1;
        case 5:
        case 6:
        case 7:
            return 2;
        case 8:
        case 9:
            return 3;
        default:
            return 4;
    }
}

Deal DealDeck(const std::vector<Statements>& catalogue, int level, const MatchHistory& recent) {
    Deal deal;
    if (catalogue.empty())
        return deal;
    const int wanted = DifficultyClassOf(level);
    StatementList candidates = Fresh(OfClass(catalogue, wanted), recent);
    Draw(candidates, deal.deck, kDeckSize);
    deal.residue = std::move(candidates);
    for (int other : ClassesByDistance(catalogue, wanted)) {
        if (deal.deck.size() >= static_cast<size_t>(kDeckSize))
            break;
        if (other == wanted)
            continue;
        StatementList more = OfClass(catalogue, other);
        Draw(more, deal.deck, kDeckSize - static_cast<int>(deal.deck.size()));
    }
    while (deal.deck.size() < static_cast<size_t>(kDeckSize)) {
        int index = tw::Random::Range(0, static_cast<int>(catalogue.size()));
        deal.deck.push_back(&catalogue[index]);
    }
    return deal;
}

StatementList NearestUnused(const std::vector<Statements>& catalogue, int level,
                            const StatementList& used) {
    for (int difficulty : ClassesByDistance(catalogue, DifficultyClassOf(level))) {
        StatementList unused;
        for (const Statements* s : OfClass(catalogue, difficulty))
            if (std::find(used.begin(), used.end(), s) == used.end())
                unused.push_back(s);
        if (!unused.empty())
            return unused;
    }
    return {};
}

Arrangement ArrangeOptions(const Statements& statement) {
    Arrangement a;
    a.slots = {statement.A, statement.B, statement.C, statement.D};
    int right = 0;
    for (int i = 0; i < 4; ++i)
        if (a.slots[i] == statement.correctAnswer)
            right = i;
    int target = tw::Random::Range(0, 4);
    std::swap(a.slots[right], a.slots[target]);
    a.right = target;
    return a;
}

}  // namespace deck
