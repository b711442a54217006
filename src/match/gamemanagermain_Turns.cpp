// A match's turns: won and lost, a right answer's coins and time counted, the pause panel
// and leaving the match by the back button.
#include "content/LanguageManager.h"
#include "match/MatchLinks.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/ui/OptionalRefs.h"
#include "progression/NextLevel.h"
#include "services/AnalyticsEvents.h"
#include "services/GameManager.h"

namespace {

constexpr const char* kLeaveQuestion =
    "Leave the match? It ends here, and the entry fee is not given back.";
constexpr const char* kPausedText = "The match waits for you.";

using tw::ui::Show;

}  // namespace

void gamemanagermain::MatchWon() {
    state_.won = true;
    VibratePhone(1);
}

void gamemanagermain::MatchLost() {
    state_.won = false;
}

void gamemanagermain::CountAnswerTime() {
    state_.timePoints += state_.secondsLeft / static_cast<float>(MatchState::kQuestionSeconds);
}

void gamemanagermain::IncreasePlayerHealth() {
    adwatching = false;
}

void gamemanagermain::IncreaseCoins() {
    state_.coinsCounted += state_.coinsPerQuestion;
    PlayCoinAudio();
}

void gamemanagermain::PauseMatch() {
    gameplay* questions = gameplay_.get();
    const bool leaving =
        questions && questions->ReturnPanel && questions->ReturnPanel->activeSelf();
    if (leaving || (GameOverPanel && GameOverPanel->activeSelf()) ||
        (opponentSearchPanel && opponentSearchPanel->activeInHierarchy()))
        return;
    AudiosForButtons(1);
    Show(pausePanel, true);
    tw::GameObject* card = pausePanel ? pausePanel->FindChild("Card") : nullptr;
    if (!card)
        return;
    // The match can be left where its back arrow is offered (not early in the first match);
    // otherwise the pause has one answer, in the middle.
    const bool leavable = backbtn && backbtn->activeSelf();
    if (tw::GameObject* leave = card->FindChild("LeaveButton"))
        leave->SetActive(leavable);
    if (tw::GameObject* resume = card->FindChild("ResumeButton"))
        resume->transform.anchoredPosition.x = leavable ? -200.f : 0.f;
    if (tw::GameObject* text = card->FindChild("Text"))
        if (auto* label = text->GetComponent<tw::Text>())
            label->text =
                leavable ? LanguageManager::DisplayText("strLeaveMatchQuestion", kLeaveQuestion)
                         : LanguageManager::DisplayText("strMatchWaits", kPausedText);
}

void gamemanagermain::ResumeMatch() {
    AudiosForButtons(1);
    Show(pausePanel, false);
}

void gamemanagermain::ReturnMenuBackBtn() {
    analytics::Send("ButtonClicked", "ReturnMenuBackBtn");
    AudiosForButtons(1);
    Show(pausePanel, false);
    // The match is abandoned: no time-up may follow while the screen changes.
    timer_.Stop();
    if (gameplay* questions = gameplay_.get())
        Show(questions->ReturnPanel, true);
    GameManager* manager = GameManager::Instance.get();
    if (manager) {
        manager->DestroyBanner();
        manager->nextLevel = "MainPage";
        manager->adsWhilePlaying = false;
    }
    NextLevel::NextLevelIndex = 0;
    if (manager)
        manager->LoadNewLevel();
}
