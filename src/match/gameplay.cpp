/*
 * Sets up a match on the game screen, from finding the components it works with to starting the
 * first question. StartUp fills the references first, because the preparation that follows reads
 * the ladder and the controller through them. Initializevars then loads and deals the questions,
 * names the level and fills the ladder's values, and GenerateQuestion starts the ladder. The
 * match's state itself is held by the controller and reached through State.
 */
#include "match/gameplay.h"

#include "content/AllLists.h"
#include "content/ImageHolder.h"
#include "content/LanguageManager.h"
#include "match/MatchLinks.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "platform/engine/Random.h"
#include "platform/io/PlayerPrefs.h"
#include "progression/NextLevel.h"
#include "services/AnalyticsEvents.h"
#include "services/GameManager.h"

tw::Signal<bool> gameplay::OnAnswerClicked;

namespace {

constexpr int kLevelWithOptionName = 11;

// Gives an empty reference when the scene has no object of that name, so callers test the result
// before use.
template <class T>
tw::Ref<T> FindComponent(const char* objectName) {
    if (auto* obj = tw::Find(objectName))
        return obj->GetComponent<T>();
    return nullptr;
}

}  // namespace

void gameplay::Start() {
    StartUp();
}

void gameplay::StartUp() {
    gm_ = GetComponent<gamemanagermain>();
    ladder_ = GetComponent<MillionThemeHandler>();
    allLists_ = FindComponent<AllLists>("AllList");
    imageHolder_ = FindComponent<ImageHolder>("ImageHolder");
    if (auto* all = allLists_.get())
        all->isGameSceneLoaded = true;
    Initializevars();
    GenerateQuestion();
    if (tw::PlayerPrefs::GetInt("IsTutorialShown") == 0) {
        analytics::Send("Tutorial End");
        if (gamemanagermain* gm = Controller())
            gm->OpenTutorialPanel(
                "Answer as many questions as you can to beat your opponent and claim your "
                "rewards.");
    }
}

// Looks the controller up on first use and keeps it, so it can be called before StartUp has run;
// that is why gm_ is mutable.
gamemanagermain* gameplay::Controller() const {
    if (!gm_)
        gm_ = GetComponent<gamemanagermain>();
    return gm_.get();
}

// The controller is not tested for null, so it must sit on the same object as this component.
MatchState& gameplay::State() const {
    return Controller()->state();
}

MillionThemeHandler* gameplay::Ladder() const {
    return ladder_.get();
}

void gameplay::Initializevars() {
    gamemode = 2;
    // Holds the level number only until the names are built; further down the same field is
    // overwritten with a random slot, so the naming must stay above that draw.
    playerlevel = matchlinks::CurrentLevelNumber();

    EnableMode3UI();
    countrynameholder.fill("null");

    LoadQuestionsForStatementMode();
    DeployQuestionForStatementMode();

    GameManager* manager = GameManager::Instance.get();
    levelName = manager ? manager->current_level_name : std::string();
    // Level numbers count from 0 and are shown from 1: number 4 reads "Level 5".
    levelNameText = levelName + "\nLevel " + std::to_string(playerlevel + 1);
    if (playerlevel == kLevelWithOptionName) {
        // Level 11 asks for option 1011; if there is none, the names built above stay.
        if (auto name = matchlinks::LevelOptionName(1000 + kLevelWithOptionName)) {
            levelName = *name;
            levelNameText = *name;
        }
    }
    if (auto* top = levelnametoptext.get())
        top->text = LanguageManager::PlaceName(levelName);
    analytics::Send("LevelPlayed", levelName);

    State().opponent = 0;
    currentquestionno = 0;
    correctQuestions = matchlinks::CorrectQuestions();

    playerlevel = tw::Random::Range(0, matchlinks::LevelsUnlocked());
    DrawOpponentStrength();
    FillLadderValues();
}

// The values are worked out even without a ladder; only the labels are then skipped.
void gameplay::FillLadderValues() {
    dollarPoints = ladder::DollarPoints();
    coinPoints = ladder::CoinPoints(NextLevel::TotalRewardCoin);
    MillionThemeHandler* rungs = Ladder();
    for (int step = ladder::kRungs - 1; step >= 0; --step) {
        if (!rungs)
            break;
        if (QuestionButton* rung = rungs->currentLevelButtons[step].get())
            if (auto* label = rung->CoinAmount.get())
                label->text = ladder::CoinLabel(coinPoints[step]);
    }
}

void gameplay::GenerateQuestion() {
    if (gamemanagermain* gm = Controller())
        gm->adwatching = true;
    // The count is 0 only before the match's first question, so the ladder is not initialised
    // again in mid-match.
    if (currentquestionno == 0)
        if (MillionThemeHandler* rungs = Ladder())
            rungs->InitializeVars();
}
