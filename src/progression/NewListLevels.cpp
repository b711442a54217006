#include "progression/NewListLevels.h"

#include <algorithm>

#include "content/AllLists.h"
#include "content/LanguageManager.h"
#include "navigation/SceneLoader.h"
#include "platform/automation/Dump.h"
#include "platform/engine/Debug.h"
#include "platform/io/PlayerPrefs.h"
#include "player/PGameManager.h"
#include "progression/AchievementManager.h"
#include "progression/NextLevel.h"
#include "services/GameManager.h"
#include "services/UiSounds.h"

namespace {

PGameManager* Wallet() {
    return PGameManager::instance.get();
}

ProfileInfo* Profile() {
    PGameManager* wallet = Wallet();
    return wallet ? wallet->profile_info.get() : nullptr;
}

void SaveProfile() {
    if (PGameManager* wallet = Wallet())
        wallet->SaveGame();
}

void Message(const std::string& text) {
    if (AchievementManager* achievements = AchievementManager::Instance())
        achievements->ViewDescription(text);
}

int VisiblePackages() {
    tw::GameObject* holder = tw::Find("AllList");
    AllLists* all = holder ? holder->GetComponent<AllLists>() : nullptr;
    if (!all || !all->_packagesDetail)
        return 0;
    return static_cast<int>(std::count_if(all->_packagesDetail->begin(),
                                          all->_packagesDetail->end(),
                                          [](const PackagesDetail& p) { return p.isVisible; }));
}

void SetLevelName(const std::string& name) {
    if (GameManager* manager = GameManager::Instance.get())
        manager->current_level_name = name;
}

std::string DumpState(const NewListLevels& m) {
    return "{\"total_levels\":" + std::to_string(m.total_levels) +
           ",\"total_unlocked_levels\":" + std::to_string(m.total_unlocked_levels) +
           ",\"max_level_reached\":" + std::to_string(m.max_level_reached) +
           ",\"current_level\":" + std::to_string(m.current_level) +
           ",\"add_bet\":" + std::to_string(m.add_bet) +
           ",\"current_level_cost\":" + std::to_string(m.current_level_cost) + "}";
}

}  // namespace

void NewListLevels::Awake() {
    tw::Ref<NewListLevels> self = this;
    tw::Dump::RegisterState("levelMap",
                            [self] { return self ? DumpState(*self) : std::string("null"); });
}

void NewListLevels::Start() {
    // The levels' names, lock reasons and fee follow the chosen language.
    LanguageManager::ChangeLanguage.Connect(this, [this] {
        for (size_t level = 0; level < panels_.size(); ++level)
            if (LevelPannelPrefab* panel = panels_[level].get()) {
                if (const LvlImg* image = Image(static_cast<int>(level)))
                    if (tw::Text* title = panel->title_text.get())
                        title->text = LanguageManager::PlaceName(image->name);
                if (tw::Text* reason = panel->lock_text.get(); reason && !reason->text.empty())
                    reason->text = LockReason(static_cast<int>(level));
            }
        shownFee_ = -1;  // the fee is written again
    });
    Initialize();
    CheckExScene();
    CheckTutorial();
    DisableAllParticles();
}

// --- lookups -----------------------------------------------------------------------------------

SavingButtonDetails* NewListLevels::Record(int level) const {
    PGameManager* wallet = Wallet();
    return wallet ? wallet->LevelOptionBtnReturn(1000 + level) : nullptr;
}

LevelPannelPrefab* NewListLevels::Panel(int level) const {
    return level >= 0 && level < static_cast<int>(panels_.size()) ? panels_[level].get() : nullptr;
}

const LvlImg* NewListLevels::Image(int level) const {
    const auto& images = lvl_img.level_images;
    return level >= 0 && level < static_cast<int>(images.size()) ? &images[level] : nullptr;
}

int NewListLevels::GemPrice(int level) const {
    return level >= 0 && level < static_cast<int>(MANUAL_LVL_COST_GEMS.size())
               ? MANUAL_LVL_COST_GEMS[level]
               : 0;
}

int NewListLevels::RewardAmount(int level, size_t pair) const {
    if (level < 0 || level >= static_cast<int>(MANUAL_REWARD_LIST.size()))
        return 0;
    const auto& rewards = MANUAL_REWARD_LIST[level].rewardList;
    return pair < rewards.size() ? rewards[pair].y : 0;
}

// --- start-up ------------------------------------------------------------------------------------

void NewListLevels::Initialize() {
    total_levels = VisiblePackages();
    if (static_cast<int>(lvl_img.level_images.size()) < total_levels ||
        static_cast<int>(MANUAL_LVL_COST_GEMS.size()) < total_levels ||
        static_cast<int>(MANUAL_REWARD_LIST.size()) < total_levels)
        tw::Debug::LogWarning("The level map's editor content has fewer entries than the " +
                              std::to_string(total_levels) + " levels");
    total_unlocked_levels = CheckTotalUnlocked();
    LevelChanged();
    pl = current_level;

    for (auto& panel : panels_)
        if (panel)
            tw::Destroy(panel->gameObject());
    panels_.clear();
    if (tw::GameObject* dots = dotParent.get())
        for (tw::GameObject* dot : dots->children())
            tw::Destroy(dot);
    bool added = false;
    ProfileInfo* profile = Profile();
    for (int n = 0; n < total_levels; ++n) {
        if (!Record(n) && profile) {
            SavingButtonDetails record;
            const LvlImg* image = Image(n);
            record.name = image ? image->name : "Level " + std::to_string(n + 1);
            record.id_no = 1000 + n;
            record.max_score = kMaxScore;
            record.unlocked = n == 0;
            profile->levelOptions.push_back(record);
            added = true;
        }
        BuildPanel(n);
    }
    // One save for all the records a first start writes.
    if (added)
        SaveProfile();

    PrizeTracker();
    if (tw::GameObject* canvas = tw::FindWithTag("MainCanvas"))
        sceneLoader = canvas->GetComponent<SceneLoader>();
    if (Swipe* scroller = swipe.get())
        scroller->SetTotalUnlocked(total_unlocked_levels);
}

void NewListLevels::BuildPanel(int level) {
    tw::GameObject* obj = tw::Instantiate(panelTemplate, panelParent.get());
    LevelPannelPrefab* panel = obj ? obj->GetComponentInChildren<LevelPannelPrefab>(true) : nullptr;
    if (tw::GameObject* dot = tw::Instantiate(dotTemplate, dotParent.get()))
        dot->transform.localScale = {1, 1, 1};
    panels_.emplace_back(panel);
    if (!panel)
        return;
    obj->transform.localScale = {1, 1, 1};
    const SavingButtonDetails* record = Record(level);
    ShowPanel(*panel, level, record ? !record->unlocked : level != 0);
}

void NewListLevels::ShowPanel(LevelPannelPrefab& panel, int level, bool locked) {
    panel.id = 1000 + level;
    if (const LvlImg* image = Image(level)) {
        if (tw::Text* title = panel.title_text.get())
            title->text = LanguageManager::PlaceName(image->name);
        if (tw::Image* background = panel.background_image.get())
            background->color = image->bg_color;
        if (tw::Image* landmark = panel.landmark_image.get())
            landmark->sprite = image->land_mark;
    }
    if (tw::GameObject* lock = panel.lock_indicator.get())
        lock->SetActive(locked);
    if (tw::Text* reason = panel.lock_text.get())
        reason->text = locked ? LockReason(level) : "";
}

std::string NewListLevels::LockReason(int level) const {
    const int gems = GemPrice(level);
    const std::string price =
        gems == 1 ? LanguageManager::DisplayText("strOpenForOneGem", "Open for 1 gem")
                  : LanguageManager::DisplayText("strOpenForGems", "Open for {0} gems",
                                                 {std::to_string(gems)});
    const SavingButtonDetails* before = Record(level - 1);
    if (before && before->left_lives >= 1)
        return price + "\n" +
               LanguageManager::DisplayText("strLevelWonGemsOpenNext",
                                            "{0} is won: gems open the next level",
                                            {LanguageManager::PlaceText(before->name)});
    return price + "\n" +
           LanguageManager::DisplayText("strGemsOpenLaterLevels",
                                        "Levels after the first open with gems");
}

int NewListLevels::CheckTotalUnlocked() {
    ProfileInfo* profile = Profile();
    int count = 1;
    if (!profile || profile->levelOptions.empty()) {
        max_level_reached = 1;
    } else {
        count = 0;
        const auto& records = profile->levelOptions;
        const int n = std::min<int>(total_levels, static_cast<int>(records.size()));
        for (int i = 0; i < n; ++i)
            if (records[i].unlocked || records[i].brought) {
                ++count;
                max_level_reached = i + 1;
            }
    }
    if (AchievementManager* achievements = AchievementManager::Instance())
        achievements->MaxLevelReached(max_level_reached);
    return count;
}

void NewListLevels::CheckExScene() {
    if (NextLevel::NextLevelIndex == 0)
        return;
    SavingButtonDetails* record = Record(NextLevel::CurrentLevelIndex - 1000);
    if (!record)
        return;
    if (!record->unlocked) {
        record->unlocked = true;
        SaveProfile();
    }
    PlayNextLevel(*record);
}

void NewListLevels::CheckTutorial() {
    if (!tw::PlayerPrefs::HasKey("IsTutorialShown")) {
        tw::PlayerPrefs::SetInt("IsTutorialShown", 0);
        tw::PlayerPrefs::Save();
    }
}

void NewListLevels::DisableAllParticles() {
    for (const LevelParticle& effect : levelParticles)
        if (effect.particle)
            effect.particle->SetActive(false);
}

// --- the selected level
// ----------------------------------------------------------------------------

void NewListLevels::LevelChanged() {
    add_bet = kMinStake;
    for (auto& prize : instantiated_prizes)
        if (prize)
            tw::Destroy(prize->gameObject());
    instantiated_prizes.clear();
    const LvlImg* image = Image(current_level);
    for (const LevelParticle& effect : levelParticles)
        if (effect.particle)
            effect.particle->SetActive(image && effect.particleType == image->particleType);
    if (current_level < 0 || current_level >= static_cast<int>(MANUAL_REWARD_LIST.size()))
        return;
    for (const tw::Vec2Int& pair : MANUAL_REWARD_LIST[current_level].rewardList) {
        if (pair.x < 0 || pair.x >= static_cast<int>(prize_items.size())) {
            tw::Debug::LogWarning("Level " + std::to_string(current_level) +
                                  ": no prize template " + std::to_string(pair.x));
            continue;
        }
        tw::GameObject* obj = tw::Instantiate(prize_items[pair.x], prizeParent.get());
        PrizeItem* prize = obj ? obj->GetComponentInChildren<PrizeItem>(true) : nullptr;
        if (!prize)
            continue;
        obj->transform.localScale = {1, 1, 1};
        prize->amt = pair.y;
        prize->Initialize(add_bet);
        instantiated_prizes.emplace_back(prize);
    }
}

void NewListLevels::PrizeTracker() {
    for (auto& prize : instantiated_prizes)
        if (prize)
            prize->Initialize(add_bet);
}

void NewListLevels::BetModifier(int i) {
    add_bet = std::clamp(add_bet + i, kMinStake, kMaxStake);
    PrizeTracker();
}

// --- every frame ---------------------------------------------------------------------------------

void NewListLevels::Update() {
    CheckStoredLevels();
    if (Swipe* scroller = swipe.get()) {
        scroller->SwipeUpdate();
        current_level = scroller->current_level;
    }
    if (current_level != pl) {
        LevelChanged();
        pl = current_level;
    }
    ShowSelection();
}

// Bought levels become open (saved only when one does), open levels show no lock, completed
// levels show their mark.
void NewListLevels::CheckStoredLevels() {
    bool changed = false;
    for (int n = 0; n < total_levels; ++n) {
        SavingButtonDetails* record = Record(n);
        if (!record) {
            tw::Debug::Log("No SBD");
            continue;
        }
        if (record->brought && !record->unlocked) {
            record->unlocked = true;
            changed = true;
        }
        // Also a level the per-mode lists opened meanwhile.
        if (record->unlocked)
            if (LevelPannelPrefab* panel = Panel(n))
                if (tw::GameObject* lock = panel->lock_indicator.get(); lock && lock->activeSelf())
                    ShowPanel(*panel, n, false);
        if (record->left_lives >= 1)
            if (LevelPannelPrefab* panel = Panel(n))
                panel->CompletedCheck(true);
    }
    if (changed)
        SaveProfile();
    if (total_unlocked_levels > 3)
        if (AchievementManager* achievements = AchievementManager::Instance())
            achievements->AchievementProgressReceiver("1/0");
}

void NewListLevels::ShowSelection() {
    const int gems = GemPrice(current_level);
    if (tw::Text* label = lockedPriceText.get(); label && gems != shownGemPrice_) {
        label->text = "x" + std::to_string(gems);
        shownGemPrice_ = gems;
    }
    current_level_cost = current_level * level_cost * add_bet;
    if (tw::Text* label = priceText.get(); label && current_level_cost != shownFee_) {
        label->text = current_level_cost == 0 ? LanguageManager::DisplayText("strFreeFee", "FREE")
                                              : std::to_string(current_level_cost);
        shownFee_ = current_level_cost;
    }
    const bool paid = current_level_cost != 0;
    if (tw::GameObject* icon = priceCoinIcon.get(); icon && icon->activeSelf() != paid)
        icon->SetActive(paid);

    const SavingButtonDetails* record = current_sbd();
    if (!record)
        return;
    const bool open = record->unlocked;
    if (tw::GameObject* locked = lockedPlayButton.get(); locked && locked->activeSelf() == open)
        locked->SetActive(!open);
    if (open)
        PrizeTracker();
    const bool stakes = open && paid;
    for (auto& button : adders_subs)
        if (button && button->activeSelf() != stakes)
            button->SetActive(stakes);
}

// --- play and buy
// ------------------------------------------------------------------------------------

void NewListLevels::GoToGameScreen() {
    if (SceneLoader* loader = sceneLoader.get())
        loader->OnLoad(1);
    else
        tw::Debug::LogWarning("No scene loader on the main canvas");
}

void NewListLevels::LoadLevel() {
    SavingButtonDetails* record = current_sbd();
    if (!record)
        return;
    if (!record->unlocked) {
        uisound::PlayClip(lockedLevelClip);
        return;
    }
    NextLevel::TotalRewardCoin = !instantiated_prizes.empty() && instantiated_prizes.front()
                                     ? instantiated_prizes.front()->actual_reward_amt
                                     : 0;
    NextLevel::TotalGemReward = RewardAmount(current_level, 1);
    const bool hasNext = current_level + 1 < total_levels;
    if (hasNext) {
        NextLevel::NextLevelGemValue = GemPrice(current_level + 1);
        const SavingButtonDetails* next = Record(current_level + 1);
        NextLevel::IsNextLevelUnlocked = next && next->unlocked;
    }
    ProfileInfo* profile = Profile();
    PGameManager* wallet = Wallet();
    if (!profile || !wallet || profile->playerCash < current_level_cost) {
        Message(LanguageManager::DisplayText("strNotEnoughCoins", "Not enough coins!"));
        uisound::Play(SoundEffects::error);
        return;
    }
    wallet->DeductCoins(current_level_cost);
    NextLevel::CurrentLevelCoinCost = current_level_cost;
    SetLevelName(record->name);
    wallet->current_level_id = NextLevel::CurrentLevelIndex = 1000 + current_level;
    NextLevel::MaxLevelIndex = 1000 + total_levels;
    if (hasNext) {
        NextLevel::NextLevelCoinCost = (current_level + 1) * level_cost;
        tw::Debug::Log("Next level cost is : " + std::to_string(NextLevel::NextLevelCoinCost));
    }
    wallet->currentLevelNumber = current_level;
    wallet->gameMode = 0;
    GoToGameScreen();
}

void NewListLevels::AskToBuyLevel() {
    const SavingButtonDetails* record = current_sbd();
    const ProfileInfo* profile = Profile();
    if (!record || !profile || record->unlocked)
        return;
    tw::GameObject* question = unlockConfirmation.get();
    if (!question || profile->playerGem < GemPrice(current_level)) {
        BuyLevel();
        return;
    }
    if (tw::Text* label = unlockConfirmationText.get()) {
        const int gems = GemPrice(current_level);
        const std::string place = LanguageManager::PlaceText(record->name);
        label->text = gems == 1 ? LanguageManager::DisplayText("strOpenPlaceForOneGem",
                                                               "Open {0} for 1 gem?", {place})
                                : LanguageManager::DisplayText("strOpenPlaceForGems",
                                                               "Open {0} for {1} gems?",
                                                               {place, std::to_string(gems)});
    }
    question->SetActive(true);
}

void NewListLevels::BuyLevel() {
    SavingButtonDetails* record = current_sbd();
    ProfileInfo* profile = Profile();
    PGameManager* wallet = Wallet();
    if (!record || !profile || !wallet || record->unlocked)
        return;
    const int price = GemPrice(current_level);
    if (profile->playerGem < price) {
        Message(LanguageManager::DisplayText("strNotEnoughGems", "Not enough gems!"));
        uisound::Play(SoundEffects::error);
        return;
    }
    wallet->AddRemoveGems(price, false, true);
    record->brought = true;
    record->unlocked = true;
    total_unlocked_levels = CheckTotalUnlocked();
    if (Swipe* scroller = swipe.get())
        scroller->SetTotalUnlocked(total_unlocked_levels);
    if (LevelPannelPrefab* panel = Panel(current_level)) {
        panel->Initialize(true);
        ShowPanel(*panel, current_level, false);
    }
    Message(LanguageManager::DisplayText("strNewLevelUnlocked", "New level unlocked!"));
    if (AchievementManager* achievements = AchievementManager::Instance())
        achievements->MaxLevelReached(max_level_reached);
    SaveProfile();
}

void NewListLevels::PlayNextLevel(const SavingButtonDetails& record) {
    const int level = NextLevel::CurrentLevelIndex - 1000;
    // The fee of the level after the one now played (not of the carousel's selection).
    if (level + 1 < total_levels) {
        NextLevel::NextLevelCoinCost = (level + 1) * level_cost;
        tw::Debug::Log("Next level cost is : " + std::to_string(NextLevel::NextLevelCoinCost));
    }
    NextLevel::CurrentLevelCoinCost = level_cost * level;
    if (level + 1 < total_levels) {
        NextLevel::NextLevelGemValue = GemPrice(level + 1);
        const SavingButtonDetails* next = Record(level + 1);
        NextLevel::IsNextLevelUnlocked = next && next->unlocked;
    }
    SetLevelName(record.name);
    if (PGameManager* wallet = Wallet()) {
        wallet->current_level_id = NextLevel::CurrentLevelIndex;
        wallet->currentLevelNumber = level;
        wallet->gameMode = 0;
    }
    NextLevel::TotalRewardCoin = RewardAmount(level, 0);
    NextLevel::TotalGemReward = RewardAmount(level, 1);
    GoToGameScreen();
}

void NewListLevels::FirstTutorialLevel() {
    SetLevelName("Washington, D.C");
    NextLevel::CurrentLevelIndex = 1000;
    NextLevel::MaxLevelIndex = 1000 + total_levels;
    // The tutorial is a free lesson with no prize of its own: its ladder counts from the
    // default prize, and it pays no gems.
    NextLevel::TotalRewardCoin = 0;
    NextLevel::TotalGemReward = 0;
    if (PGameManager* wallet = Wallet()) {
        wallet->current_level_id = 1000;
        wallet->currentLevelNumber = 0;
        wallet->gameMode = 0;
    }
    GoToGameScreen();
}
