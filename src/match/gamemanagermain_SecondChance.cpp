// The second chance after a wrong answer: the free one of the first match and the one a
// rewarded ad buys; and leaving the match by the back button.
#include "content/LanguageManager.h"
#include "match/MatchLinks.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "progression/NextLevel.h"
#include "services/GameManager.h"

namespace {

constexpr const char* kLeaveQuestion =
    "Leave the match? It ends here, and the entry fee is not given back.";
constexpr const char* kPausedText = "The match waits for you.";

void SetActive(const tw::Ref<tw::GameObject>& obj, bool active) {
    if (auto* o = obj.get())
        o->SetActive(active);
}

// A call without a type goes to the one-argument form of GameManager's SendEvent; without a
// manager the event is dropped.
void SendEvent(const std::string& name, const std::string& type = "") {
    GameManager* manager = GameManager::Instance.get();
    if (!manager)
        return;
    if (type.empty())
        manager->SendEvent(name);
    else
        manager->SendEvent(name, type);
}

}  // namespace

// Adds to the match's own tally; the wallet is not touched here.
void gamemanagermain::IncreaseCoins() {
    coinsEarnedInGamePlay += coinsperquestion;
    PlayCoinAudio();
}

// Keeps the number of the pressed button, because the answer is not judged yet: OnTryAgainNoThanks
// needs it to finish the judgement if the player declines.
void gamemanagermain::TryAgainPanelActive(int buttonnoRec) {
    SetActive(tryAgainPanel, true);
    buttonno = buttonnoRec;
    Pause = true;
}

// The match stays paused after this press; the pause is lifted by TryAgainRewardEarned and not by
// the tap itself. The flag is raised before ShowRewarded, so it already stands when the advert
// begins.
void gamemanagermain::TryAgainWatch() {
    SendEvent("ButtonClicked", "TryAgainWatchVideo");
    matchlinks::PlayClickSound();
    SetActive(tryAgainPanel, false);
    if (GameManager* manager = GameManager::Instance.get()) {
        manager->isTryAgainReward = true;
        manager->ShowRewarded();
    }
}

// Pause is cleared before the timer resumes, in the same order as in OnTryAgainButtonClicked.
void gamemanagermain::TryAgainRewardEarned() {
    Pause = false;
    SendEvent("Another chance");
    ResumeTimer();
}

void gamemanagermain::IncreasePlayerHealth() {
    adwatching = false;
}

// Declining completes the wrong answer that was held back: the remembered button is judged, then
// the ladder gets its result, then the wait begins. That wait is started on the gameplay
// component, so the coroutine belongs to it and not to this controller.
void gamemanagermain::OnTryAgainNoThanks() {
    SendEvent("ButtonClicked", "TryAgainWatchVideoNoThanks");
    matchlinks::PlayClickSound();
    SetActive(tryAgainPanel, false);
    gameplay* questions = gameplay_.get();
    if (questions)
        questions->FinalAnswerWrong(buttonno);
    if (MillionThemeHandler* ladder = ladder_.get())
        ladder->SetQuestionResult(2);
    if (questions)
        questions->StartCoroutine(questions->WaitFunction(2, 2, gamemode));
}

// The free chance needs no advert, so closing the panel resumes the question directly.
void gamemanagermain::OnTryAgainButtonClicked() {
    AudiosForButtons(1);
    SendEvent("Another chance on first match");
    SendEvent("ButtonClicked", "ChancePanelOKClicked");
    SetActive(FirstMistake, false);
    Pause = false;
    ResumeTimer();
}

// Refused while the player is already leaving, while the results are open or during the opponent
// search. The checks come before the sound, so a refused press is silent.
void gamemanagermain::PauseMatch() {
    gameplay* questions = gameplay_.get();
    const bool leaving =
        questions && questions->ReturnPanel && questions->ReturnPanel->activeSelf();
    if (leaving || (GameOverPanel && GameOverPanel->activeSelf()) ||
        (opponentSearchPanel && opponentSearchPanel->activeInHierarchy()))
        return;
    AudiosForButtons(1);
    SetActive(pausePanel, true);
    tw::GameObject* card = pausePanel ? pausePanel->FindChild("Card") : nullptr;
    // Without a card the panel is still shown, just as the scene laid it out. Below, each child is
    // looked up separately, so a missing one does not stop the others from being set.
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

// QuestionCovered looks at whether the pause panel is active, so hiding the panel is itself what
// ends its hold on the question.
void gamemanagermain::ResumeMatch() {
    AudiosForButtons(1);
    SetActive(pausePanel, false);
}

void gamemanagermain::ReturnMenuBackBtn() {
    SendEvent("ButtonClicked", "ReturnMenuBackBtn");
    AudiosForButtons(1);
    SetActive(pausePanel, false);
    // The match is abandoned: no time-up may follow while the screen changes.
    StopTimer();
    // With this panel up, PauseMatch refuses to open the pause again while the screen changes.
    if (gameplay* questions = gameplay_.get())
        SetActive(questions->ReturnPanel, true);
    GameManager* manager = GameManager::Instance.get();
    if (manager) {
        manager->DestroyBanner();
        manager->nextLevel = "MainPage";
        manager->adsWhilePlaying = false;
    }
    // Reset even when there is no manager, and before LoadNewLevel, so the old value is gone by
    // the time the load is asked for.
    NextLevel::NextLevelIndex = 0;
    if (manager)
        manager->LoadNewLevel();
}
