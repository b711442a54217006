// The deck of a match: dealing it at match start and the change-question replacement.
#include <algorithm>

#include "content/AllLists.h"
#include "match/RecentQuestions.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "progression/NextLevel.h"
#include "services/GameManager.h"

namespace {

// The statements a match is drawn from: those of the interface language when the document
// holds a deck's worth of the level's class in it, the English ones otherwise.
ContentList<Statements> StatementsFor(const AllLists& catalogue, int level) {
    const GameManager* manager = GameManager::Instance.get();
    if (manager && !manager->currentLanguage.empty()) {
        ContentList<Statements> own = catalogue.StatementsIn(manager->currentLanguage);
        // The null test has to come first because HoldsClass takes the dereferenced list. A
        // language whose list is absent, or too small for this level's class, falls through to the
        // default statements below.
        if (own && deck::HoldsClass(*own, level))
            return own;
    }
    return catalogue._statementsMode;
}

}  // namespace

void gameplay::LoadQuestionsForStatementMode() {
    // The three lists are emptied before dealing because the residue is appended, not assigned, so
    // leftovers of an earlier match would stay in the replacement pool.
    if (!StatementQuestionList.empty())
        StatementQuestionList.clear();
    if (!StatementAllResidueQuestion->empty())
        StatementAllResidueQuestion->clear();
    if (!StatementTempAllResidueQuestion->empty())
        StatementTempAllResidueQuestion->clear();
    // Level indices here carry an offset of 1000, so index 1003 deals for level 3. NewShuffle
    // subtracts the same offset and must stay in step with this line.
    LoadQuestionsForStatementMode_1(NextLevel::CurrentLevelIndex - 1000);
}

void gameplay::LoadQuestionsForStatementMode_1(int Level) {
    // Replacements shown in the last match no longer count as used once a new deck is dealt.
    replacementsShown_.clear();
    // The chosen list is kept in a member because NewShuffle searches it again when the level's
    // own residue runs out.
    statements_ = allLists_ ? StatementsFor(*allLists_, Level) : nullptr;
    if (!statements_ || statements_->empty())
        return;
    const int difficulty = deck::DifficultyClassOf(Level);
    deck::Deal deal = deck::DealDeck(*statements_, Level, recentquestions::Load(difficulty));
    // This must run before the move on the next line, which takes the contents out of deal.deck.
    recentquestions::RememberMatch(difficulty, deal.deck);
    StatementQuestionList = std::move(deal.deck);
    StatementAllResidueQuestion->insert(StatementAllResidueQuestion->end(), deal.residue.begin(),
                                        deal.residue.end());
    StatementTempAllResidueQuestion = StatementAllResidueQuestion;
}

// Swaps the question on screen for one from the residue pool, trying the working pool, then the
// full residue, then unused statements of the nearest class. False means nothing changed on screen
// and no shuffle was spent.
bool gameplay::NewShuffle() {
    if (StatementTempAllResidueQuestion->empty())
        StatementTempAllResidueQuestion = StatementAllResidueQuestion;
    // The level's class is used up: the pool takes the unused statements of the nearest class.
    if (StatementTempAllResidueQuestion->empty() && statements_) {
        // The exclusion list joins the whole deck, including questions still to come, with the
        // replacements already shown, so the wider search does not bring up a repeat.
        deck::StatementList used = StatementQuestionList;
        used.insert(used.end(), replacementsShown_.begin(), replacementsShown_.end());
        *StatementTempAllResidueQuestion =
            deck::NearestUnused(*statements_, NextLevel::CurrentLevelIndex - 1000, used);
    }
    deck::StatementList& pool = *StatementTempAllResidueQuestion;
    if (pool.empty()) {
        tw::Debug::Log("No statement is left to change the question for");
        return false;
    }
    // The upper bound is exclusive: a pool of three gives an index of 0, 1 or 2. The empty pool
    // was ruled out above.
    int index = tw::Random::Range(0, static_cast<int>(pool.size()));
    const Statements* replacement = pool[index];
    onScreen_ = replacement;
    replacementsShown_.push_back(replacement);
    recentquestions::RememberReplacement(
        deck::DifficultyClassOf(NextLevel::CurrentLevelIndex - 1000), *replacement);

    ShowOnLabel(QuestionMode3.get(), replacement->statement);
    ClearMarks();
    // Options removed by a lifeline or hint belong to the old question, so all four buttons become
    // pressable, undimmed and normally coloured again.
    for (int i = 0; i < 4; ++i) {
        if (auto* button = FlagButtonMode3[i].get())
            button->interactable = true;
        if (auto* image = ButtonImageMode3[i].get())
            image->color = normalbuttoncolormode2;
        if (auto* group = buttoncanvasGroupMode3[i].get())
            group->alpha = 1;
    }
    // The pool holds pointers, so dropping the entry leaves the replacement itself usable for the
    // arrangement below.
    pool.erase(pool.begin() + index);
    ShowArrangement(deck::ArrangeOptions(*replacement));
    State().stocks.shuffleCount -= 1;
    return true;
}

// Stores the option texts and the index of the right button together. The lifelines and
// AnswerClicked compare against that index, so labels and index must change in one step.
void gameplay::ShowArrangement(const deck::Arrangement& arrangement) {
    countrynameholder = arrangement.slots;
    rightanswerbutton = arrangement.right;
    for (int i = 0; i < 4; ++i)
        ShowOnLabel(FlagAnswerTextMode3[i].get(), countrynameholder[i]);
}
