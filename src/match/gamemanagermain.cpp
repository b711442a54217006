#include "match/gamemanagermain.h"

#include "ads/AdsController.h"
#include "content/AllLists.h"
#include "content/ImageHolder.h"
#include "match/MatchLinks.h"
#include "match/MillionThemeHandler.h"
#include "match/gameplay.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/text/Numbers.h"
#include "platform/ui/OptionalRefs.h"
#include "services/AnalyticsEvents.h"
#include "services/GameManager.h"

namespace {

constexpr int kRecoveryAttempts = 2;

using tw::ui::Show;

template <class T>
tw::Ref<T> FindComponent(const char* objectName) {
    if (auto* obj = tw::Find(objectName))
        return obj->GetComponent<T>();
    return nullptr;
}

}  // namespace

void gamemanagermain::Start() {
    StartUp();
}

void gamemanagermain::StartUp() {
    luckyRewardValue = 3;
    Show(backbtn, tw::PlayerPrefs::GetInt("IsTutorialShown") != 0);
    state_.paused = false;
    Show(lifelinePanel, false);
    if (AdsController* ads = AdsController::Instance.get())
        ads->SetObjectsForAds();
    if (!TryStart()) {
        tw::Debug::LogWarning("The match could not start; trying again in a second");
        StopCoroutine(countdownRoutine_);
        Show(countdownPanel, false);
        StartCoroutine(Recover());
    }
}

bool gamemanagermain::TryStart() {
    matchlinks::SmoothMusicPlay(musicClip, 0.02f);
    gameplay_ = GetComponent<gameplay>();
    ladder_ = GetComponent<MillionThemeHandler>();
    allLists_ = FindComponent<AllLists>("AllList");
    imageHolder_ = FindComponent<ImageHolder>("ImageHolder");
    Show(coinPanel, false);
    gamemode = 1;
    if (!gameplay_ || !allLists_ || !imageHolder_)
        return false;
    Initializevariables();
    return Started();
}

bool gamemanagermain::Started() const {
    return gameplay_ && gameplay_->HasDeck() && allLists_ && allLists_->_settings &&
           allLists_->_points && imageHolder_ && pointsRead_;
}

tw::Routine gamemanagermain::Recover() {
    co_await tw::Wait(1.0);
    const bool again = tryCount < kRecoveryAttempts;
    ++tryCount;
    if (!again) {
        AllquestionsSolved();
        co_return;
    }
    Initializevariables();
    if (gameplay* questions = gameplay_.get()) {
        questions->Initializevars();
        questions->GenerateQuestion();
    }
    if (!Started()) {
        StopCoroutine(countdownRoutine_);
        Show(countdownPanel, false);
        StartCoroutine(Recover());
    }
}

void gamemanagermain::ShowPlayers(GameManager* manager) {
    if (!manager)
        return;
    // A picture not chosen yet leaves the scene's own in place.
    for (auto* image : {playerImage.get(), ladderPlayerIcon.get()})
        if (image && manager->playerProfileIcon)
            image->sprite = manager->playerProfileIcon;
    for (auto* image : {opponentImage.get(), ladderOpponentIcon.get()})
        if (image && manager->opponentIcon)
            image->sprite = manager->opponentIcon;
    for (const auto& label : playerNameTexts)
        if (label && !manager->playerName.empty())
            label->text = manager->playerName;
    for (const auto& label : opponentNameTexts)
        if (label && !manager->opponentName.empty())
            label->text = manager->opponentName;
}

void gamemanagermain::Initializevariables() {
    matchlinks::PlayGamePlayMusic();
    HideAllIndicator();
    if (gameplay* questions = gameplay_.get()) {
        Show(questions->ChestIndicatorContainer, false);
        questions->Add100CoinStart();
    }
    InitializeGameStartingCounter();
    GameManager* manager = GameManager::Instance.get();
    analytics::Send("ViewOpen", "Gamepage");
    state_.won = false;
    state_.prize = 0;
    state_.prizePaid = false;
    resultsOpened_ = false;
    levelRecorded_ = false;
    Show(coinPanel, true);
    rewardedAdId = 0;
    state_.changesUsed = 0;
    StartCoroutine(RefreshBanner());
    showRatinPanel = false;
    indexToMovePlane = tw::Random::Range(2, 10);
    Show(opponentSearchPanel, false);
    Show(modezerogameUI, false);
    Show(modeonegameUI, false);
    Show(modetwogameUI, false);
    for (const auto& button : lifelineAdButtons)
        Show(button, false);
    state_.levelNumber = matchlinks::CurrentLevelNumber();
    if (manager) {
        manager->adsWhilePlaying = true;
        manager->adsShownAfterGameOver = false;
    }
    gamewon = false;
    state_.timePoints = 0;
    Show(hintsRewardPanel, false);
    Show(GameOverPanel, false);

    state_.stocks = matchlinks::Lifelines();
    state_.expertsUnlocked = matchlinks::ExpertsUnlocked();
    InitializeLifelineButtons();

    ShowPlayers(manager);
    coinsAvailable = matchlinks::WalletCoins();
    state_.coinsCounted = 0;
    const Settings* settings =
        allLists_ && allLists_->_settings ? allLists_->_settings.get() : nullptr;
    state_.coinsPerQuestion = settings ? settings->coinsPerWord : 0;
    gamePlayedCount = matchlinks::GamePlayedCount();
    ShowCoins();

    Show(lifelinePanel, true);
    Show(modezerogameUI, true);
    if (auto* parent = planeParent.get())
        if (auto* start = planeStartPoint.get())
            tw::Layout::SetWorldPosition(parent, tw::Layout::WorldPosition(start));
    state_.secondsLeft = 20;
    for (auto& ref : hearts)
        if (tw::Animator* heart = ref.get())
            heart->SetBool("Reset", true);
    if (lifeavailable >= 0 && static_cast<size_t>(lifeavailable) < hearts.size())
        if (tw::Animator* heart = hearts[lifeavailable].get()) {
            heart->SetBool("Play", false);
            heart->SetBool("Destroy", false);
        }
    maxquestions = 14;
    UpdateProgressBar(0);
    pointsRead_ = ReadPoints();
    planeFrequency =
        settings && settings->showPlaneFrequency >= 2 ? settings->showPlaneFrequency : 1;
    StartCoroutine(RefreshLifelinesLater());
    lifeavailable = 0;
}

bool gamemanagermain::ReadPoints() {
    const Points* points = allLists_ && allLists_->_points ? allLists_->_points.get() : nullptr;
    if (!points)
        return false;
    if (!tw::ParseInt(points->heartPoints, heartPoints) ||
        !tw::ParseInt(points->timePointsIncrementer, timePointsIncrementer)) {
        tw::Debug::LogError("The scoring constants are not decimal integers");
        return false;
    }
    return true;
}

tw::Routine gamemanagermain::RefreshBanner() {
    co_await tw::Wait(0.5);
    if (GameManager* manager = GameManager::Instance.get()) {
        manager->DestroyBanner();
        manager->ShowBanner();
    }
}

tw::Routine gamemanagermain::RefreshLifelinesLater() {
    co_await tw::Wait(1.5);
    UpdateLifeLineButtons();
}

void gamemanagermain::ShowCoins() {
    if (auto* label = coinText.get())
        label->text = matchlinks::CounterText(coinsAvailable);
}

void gamemanagermain::InitializeGameStartingCounter() {
    Show(tapToContinue, false);
    Show(countdownPanel, true);
    StopCoroutine(countdownRoutine_);
    countdownRoutine_ = StartCoroutine(GameStartingCounter());
}

tw::Routine gamemanagermain::GameStartingCounter() {
    GameStartingTimeCount = 3;
    for (;;) {
        if (auto* label = countdownText.get())
            label->text = "Game Starting in " + std::to_string(GameStartingTimeCount);
        if (GameStartingTimeCount <= 0) {
            Show(tapToContinue, true);
            Show(countdownPanel, false);
            if (MillionThemeHandler* ladder = ladder_.get())
                ladder->OnScreenClicked_Extended();
            co_return;
        }
        co_await tw::Wait(1.0);
        --GameStartingTimeCount;
    }
}

void gamemanagermain::UpdateProgressBar(int currentuestionnorec) {
    state_.secondsLeft = 20;
    if (auto* bar = progressBar.get())
        bar->fillAmount = currentuestionnorec / 14.0f;
    const Settings* settings =
        allLists_ && allLists_->_settings ? allLists_->_settings.get() : nullptr;
    if (currentuestionnorec == indexToMovePlane && planeFrequency > 0 &&
        gamePlayedCount % planeFrequency == 0 && settings && settings->showPlane == 1)
        MovePLane();
}

void gamemanagermain::Update() {
    if (tw::Input::GetKeyDown(tw::KeyCode::Space)) {
        matchlinks::ClearGameplayRated();
        matchlinks::SaveProfile();
    }
}
