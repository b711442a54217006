// The end of a match as far as it is built: the match is counted and the player goes home.
// The prize, the lucky wheel, the rating prompt and the results panel come with the results
// screen.
#include "match/MatchLinks.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "progression/NextLevel.h"
#include "shell/GameManager.h"

namespace {

constexpr double kEndDelay = 2;

}  // namespace

void gamemanagermain::ShowGamoverLoadingPanel() {
    GameOverLoadingPanel();
}

void gamemanagermain::GameOverLoadingPanel() {
    matchlinks::PlayMenuMusic();
    if (GameManager* manager = GameManager::Instance.get())
        manager->DestroyBanner();
    if (gameplay* questions = gameplay_.get())
        if (auto* panel = questions->ReturnPanel.get())
            panel->SetActive(true);
    ++gamePlayedCount;
    matchlinks::StoreGamePlayedCount(gamePlayedCount);
    matchlinks::SaveProfile();
    MillionThemeHandler* ladder = ladder_.get();
    gameplay* questions = gameplay_.get();
    if (ladder && questions && ladder->currentPos >= 2 && questions->CheckResult() != 2)
        TotalCoin = questions->coinPoints[ladder->currentPos - 1];
    StartCoroutine(LeaveForHome());
}

void gamemanagermain::AllquestionsSolved() {
    showRatinPanel = true;
    gamewon = true;
    if (GameManager* manager = GameManager::Instance.get())
        manager->adsWhilePlaying = false;
    StartCoroutine(LeaveForHome());
}

tw::Routine gamemanagermain::LeaveForHome() {
    co_await tw::Wait(kEndDelay);
    GameManager* manager = GameManager::Instance.get();
    if (!manager)
        co_return;
    manager->nextLevel = "MainPage";
    manager->adsWhilePlaying = false;
    NextLevel::NextLevelIndex = 0;
    manager->LoadNewLevel();
}
