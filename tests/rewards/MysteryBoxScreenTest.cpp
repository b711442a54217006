// The chest slots on the home screen, pressed as a player presses them: unlocking, the popup's
// offers, the skip dialogue, opening through the reveal, and the faults a stored box may bring.
#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "progression/PrizeItem.h"
#include "rewards/RewardsWorld.h"

namespace {

// Drives the chest slots, their popup, the skip dialogue and the reveal by tapping, then checks
// the screen, the live profile and the saved file. Boxes or a profile are stored before Launch,
// which starts the game from them. Time passes in two ways: the wall clock is set to a chosen hour
// for the unlock countdown, and the world is run for some seconds or frames so that screens and
// animations move on. Payments are checked as differences from balances read beforehand.
const char* kSlot0 = "Canvas/HomePanel/ChestSlots/Slot0";
const char* kSlot1 = "Canvas/HomePanel/ChestSlots/Slot1";
// Ends in a slash, unlike the slot paths, so control names are appended directly.
const char* kPopup = "PopupCanvas/ChestPopup/Card/";

// Indexed by the integer value of PrizeType.
struct Stocks {
    int values[6];
};

Stocks StocksOf(const ProfileInfo& p);

int Stock(const ProfileInfo& p, PrizeType type) {
    switch (type) {
        case PrizeType::Coin:
            return p.playerCash;
        case PrizeType::Gem:
            return p.playerGem;
        case PrizeType::FiftyFifty:
            return p.fiftyFiftyCount;
        case PrizeType::ChangeQuestion:
            return p.shuffleCount;
        case PrizeType::Audience:
            return p.audienceVoteCount;
        case PrizeType::ExpertHelp:
            return p.expertSuggestCount;
    }
    // A value outside the six kinds has no stock and reads as 0.
    return 0;
}

Stocks StocksOf(const ProfileInfo& p) {
    Stocks s{};
    // Relies on the prize types being numbered 0 to 5 without gaps. A new kind needs a larger
    // array, a higher limit here and a case in Stock.
    for (int t = 0; t < 6; ++t)
        s.values[t] = Stock(p, static_cast<PrizeType>(t));
    return s;
}

TEST(MysteryBoxScreen, ABoxWonIsKeptAtOnceAndAFifthIsDropped) {
    RewardsWorld w;
    w.StoreBoxes({StoredBox(0), StoredBox(1), StoredBox(2)});
    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(w.SlotText(2, "Label"), "Unlock");
    EXPECT_FALSE(w.Active("Canvas/HomePanel/ChestSlots/Slot3"));
    w.Wallet().UpdateMysteryBox(StoredBox(2, std::nullopt, "Rome"));
    // No frame has run since the box was added, so the write to the file must happen inside
    // UpdateMysteryBox itself.
    ASSERT_EQ(w.Saved()->mysteryBoxDataList.size(), 4u);
    w.Frames(2);
    EXPECT_TRUE(w.Active("Canvas/HomePanel/ChestSlots/Slot3"));
    EXPECT_EQ(w.SlotText(3, "Timer"), "03:00:00");
    // Four boxes are the limit. The names tell the boxes apart: Rome must still be last and Tokyo
    // nowhere.
    w.Wallet().UpdateMysteryBox(StoredBox(0, std::nullopt, "Tokyo"));
    EXPECT_EQ(w.Profile().mysteryBoxCount, 4);
    EXPECT_EQ(w.Saved()->mysteryBoxDataList.back().boxLvl, "Rome");
}

TEST(MysteryBoxScreen, ABoxWonInAMatchIsInTheFileBeforeTheResultsAreLeft) {
    RewardsWorld w;
    w.StoreBoxes({});
    ASSERT_TRUE(w.Launch());
    w.world.LoadScene("GamePage");
    w.world.RunFor(1);
    w.Wallet().UpdateMysteryBox(StoredBox(0, std::nullopt, "Rome"));
    // The match scene is loaded here, so saving cannot depend on the home screen being shown
    // again.
    ASSERT_EQ(w.Saved()->mysteryBoxDataList.size(), 1u);
    EXPECT_EQ(w.Saved()->mysteryBoxCountData, 1);
}

TEST(MysteryBoxScreen, UnlockingCountsDownOnTheWallClockAndOpensWhenDone) {
    RewardsWorld w;
    w.StoreBoxes({StoredBox(2), StoredBox(0)});
    ASSERT_TRUE(w.Launch());
    Tap(w, kSlot0);
    EXPECT_EQ(w.Text(std::string(kPopup) + "Title"), "Paris Level Crate");
    EXPECT_TRUE(w.Active(std::string(kPopup) + "StartUnlock"));
    EXPECT_EQ(w.Text(std::string(kPopup) + "Timer/Text"), "03:00:00");
    // Set right before the tap, because the unlock takes its start from this clock: 10:00 plus
    // three hours gives the end of 13:00 checked below.
    w.clock->Set(Local(10));
    Tap(w, std::string(kPopup) + "StartUnlock");
    EXPECT_TRUE(w.Active(std::string(kPopup) + "FinishRow"));
    EXPECT_EQ(w.SlotText(0, "Label"), "Finish Now");
    const auto saved = w.Saved()->mysteryBoxDataList[0];
    EXPECT_TRUE(saved.isOpening);
    EXPECT_EQ(tw::DateTime::TryParse(saved.endTime), Local(13));
    // 180 minutes are left, and a tenth of that is 18 gems.
    EXPECT_EQ(w.Text(std::string(kPopup) + "FinishRow/Finish/Text"), "18 Gems \n Finish Now");
    Tap(w, std::string(kPopup) + "Close");

    // The second box offers only an advert while the first opens.
    Tap(w, kSlot1);
    EXPECT_TRUE(w.Active("PopupCanvas/ChestPopup/Card/Pending"));
    EXPECT_FALSE(w.Active(std::string(kPopup) + "StartUnlock"));
    EXPECT_TRUE(w.Active(std::string(kPopup) + "OpenNow"));
    // A box that has to wait shows its hours without padding, while the same three hours read
    // 03:00:00 on the box that could be started.
    EXPECT_EQ(w.Text(std::string(kPopup) + "Timer/Text"), "3:00:00");
    EXPECT_EQ(w.Text(std::string(kPopup) + "OpenNow/Text"), "18 Gems \n Open Now");
    Tap(w, std::string(kPopup) + "Close");

    w.clock->Set(Local(12, 59, 58));
    w.Frames(2);
    // The clock runs on during the two frames, so slightly less than two seconds remain and the
    // fraction is dropped.
    EXPECT_EQ(w.SlotText(0, "Timer"), "00:00:01");
    w.clock->Set(Local(13, 0, 1));
    w.Frames(3);
    EXPECT_EQ(w.SlotText(0, "Label"), "Open");
    EXPECT_TRUE(w.Slot(0).glow->activeSelf());
    // Finishing is stored in the file as well as shown, without any tap by the player.
    EXPECT_TRUE(w.Saved()->mysteryBoxDataList[0].isFinished);

    // Opening: the reveal shows what was paid, and the box leaves the profile and the file.
    const Stocks before = StocksOf(w.Profile());
    // Read before the tap, since opening the box changes the balances at once.
    const int cash = w.Profile().playerCash, gems = w.Profile().playerGem;
    Tap(w, kSlot0);
    const std::vector<RewardDetail> shown = w.WatchReveal();
    ASSERT_FALSE(shown.empty());
    w.world.RunFor(2);
    EXPECT_FALSE(w.Active("PopupCanvas/RewardView"));
    int coins = 0, paidGems = 0;
    for (const RewardDetail& r : shown) {
        // Coins and gems are compared after the loop, so that a reveal without gems, leaving
        // paidGems at 0, still checks that the gem balance did not move.
        if (r.type == PrizeType::Coin)
            coins = r.amount;
        else if (r.type == PrizeType::Gem)
            paidGems = r.amount;
        else
            EXPECT_EQ(Stock(w.Profile(), r.type),
                      before.values[static_cast<int>(r.type)] + r.amount);
    }
    // The range of tier 2, the type stored in the first slot.
    EXPECT_GE(coins, 16);
    EXPECT_LE(coins, 32);
    EXPECT_EQ(w.Profile().playerCash, cash + coins);
    EXPECT_EQ(w.Profile().playerGem, gems + paidGems);
    const auto file = *w.Saved();
    EXPECT_EQ(file.playerCash, cash + coins);
    // The box of type 0 moves up into the first slot, and with nothing opening any more it can be
    // unlocked again.
    ASSERT_EQ(file.mysteryBoxDataList.size(), 1u);
    EXPECT_EQ(file.mysteryBoxDataList[0].ChestType, 0);
    EXPECT_EQ(w.SlotText(0, "Label"), "Unlock");
}

TEST(MysteryBoxScreen, TheSkipAdvertTakesHalfAnHourOffWhenEnoughIsLeft) {
    struct Case {
        int minutesLeft;
        const char* text;
        bool offered;
    };
    // The skip takes 30 minutes off, so it is refused with 20 left and offered with 40.
    for (const Case c : {Case{20, "No ads available.", false},
                         Case{40, "Watch an ad to skip 30min time period.", true}}) {
        RewardsWorld w;
        // Places the start so that minutesLeft of the 180 remain at 10:00. For 40 that is 140
        // minutes earlier, 07:40, with the end at 10:40.
        w.StoreBoxes({StoredBox(0, Local(10).AddMinutes(c.minutesLeft - 180))});
        ASSERT_TRUE(w.Launch());
        ASSERT_TRUE(w.RewardedReady());
        Tap(w, kSlot0);
        Tap(w, std::string(kPopup) + "FinishRow/Skip");
        EXPECT_EQ(w.Text("PopupCanvas/SkipDialogue/Card/Text"), c.text);
        auto* watch = w.Object("PopupCanvas/SkipDialogue/Card/Watch")->GetComponent<tw::Button>();
        EXPECT_EQ(watch->interactable, c.offered);
        if (!c.offered)
            continue;
        Tap(w, "PopupCanvas/SkipDialogue/Card/Watch");
        w.world.RunFor(0.5);
        ASSERT_TRUE(tw::AdNetwork::FinishShowing());
        w.world.RunFor(2);
        // The saved end itself moves: 10:40 becomes 10:10.
        EXPECT_EQ(tw::DateTime::TryParse(w.Saved()->mysteryBoxDataList[0].endTime),
                  Local(10).AddMinutes(c.minutesLeft - 30));
    }
}

TEST(MysteryBoxScreen, FinishingWithAnAdvertOpensTheBoxOnce) {
    RewardsWorld w;
    // The two types differ so that the end of the test can tell which box is left.
    w.StoreBoxes({StoredBox(0, Local(9, 30)), StoredBox(1)});
    ASSERT_TRUE(w.Launch());
    ASSERT_TRUE(w.RewardedReady());
    Tap(w, kSlot0);
    Tap(w, std::string(kPopup) + "FinishRow/Finish");
    // The advert has to be on screen before it can be finished.
    w.world.RunFor(0.5);
    ASSERT_TRUE(tw::AdNetwork::FinishShowing());
    w.world.RunFor(3);
    // The reveal starts and the popup closes with no further tap.
    EXPECT_TRUE(w.Reveal().IsRunning());
    EXPECT_FALSE(w.Active("PopupCanvas/ChestPopup"));
    w.WatchReveal();
    w.world.RunFor(2);
    // The reward view shown again (the player away and back) draws nothing more.
    tw::GameObject* view = w.Object("PopupCanvas/RewardView");
    view->SetActive(true);
    w.Frames(2);
    view->SetActive(false);
    // One box left, and of type 1, shows that opening removed the finished box and nothing else.
    ASSERT_EQ(w.Profile().mysteryBoxList.size(), 1u);
    EXPECT_EQ(w.Profile().mysteryBoxList[0].ChestType, 1);
}

TEST(MysteryBoxScreen, LeavingDuringTheRevealKeepsWhatWasPaid) {
    RewardsWorld w;
    // Started at 06:00, its three hours are over before the launch, so it can be opened straight
    // away.
    w.StoreBoxes({StoredBox(0, Local(6))});
    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(w.SlotText(0, "Label"), "Open");
    const int cash = w.Profile().playerCash;
    Tap(w, kSlot0);
    // A copy, so the amounts stay at hand after the scene with the reveal is gone. The tap alone
    // has already drawn them, and the checks below take the first one to be the coins.
    const std::vector<RewardDetail> prizes = w.Reveal().currentPrizes;
    ASSERT_FALSE(prizes.empty());
    // Quitting at once: the coins are still counting in, and the file holds them already.
    const auto file = *w.Saved();
    EXPECT_TRUE(file.mysteryBoxDataList.empty());
    EXPECT_EQ(file.playerCash, cash + prizes[0].amount);
    // Leaving for the match screen mid-reveal pays nothing twice.
    w.world.LoadScene("GamePage");
    w.world.RunFor(3);
    // Neither the profile nor the file may move after the scene change, even though the reveal was
    // cut short.
    EXPECT_EQ(w.Profile().playerCash, cash + prizes[0].amount);
    EXPECT_EQ(w.Saved()->playerCash, cash + prizes[0].amount);
}

TEST(MysteryBoxScreen, StoredTimesThatNoLongerReadOrLieAheadAreMended) {
    RewardsWorld w;
    MysteryBox garbled = StoredBox(0, Local(9));
    garbled.startTime = "2.3.2026 09:00:00";
    garbled.endTime = "neither";
    // The clock went back by a day after this box started.
    MysteryBox ahead = StoredBox(1, Local(20, 0, 0, 3));
    // Both kinds of bad time go in together, so mending one box must not disturb the other.
    w.StoreBoxes({garbled, ahead});
    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(w.Profile().mysteryBoxCount, 2);
    for (int i = 0; i < 2; ++i) {
        const MysteryBox saved = w.Saved()->mysteryBoxDataList[i];
        EXPECT_TRUE(saved.isOpening) << i;
        // Launching took a few seconds of the clock.
        const auto end = tw::DateTime::TryParse(saved.endTime);
        ASSERT_TRUE(end) << i;
        // Each box begins its three hours anew at the launch, shortly after 10:00, so its end lies
        // within a minute of 13:00.
        EXPECT_NEAR((*end - Local(13)).TotalSeconds(), 0, 60) << i;
    }
    EXPECT_EQ(w.SlotText(0, "Label"), "Finish Now");
    // Comparing text works here because the zero-padded parts sort in the same order as the times.
    EXPECT_LE(w.SlotText(1, "Timer"), "03:00:00");
}

TEST(RevealSequence, CountsFromTheOldStockToTheNew) {
    RewardsWorld w;
    // The balance already includes the prize: 1250 less the 250 coins set below gives the 1000
    // where counting starts.
    w.StoreProfile([](PlayerStat& s) { s.playerCash = 1250; });
    ASSERT_TRUE(w.Launch());
    NewRewardSystem& reveal = w.Reveal();
    reveal.currentPrizes = {{PrizeType::Coin, 250}};
    w.Object("PopupCanvas/RewardView")->SetActive(true);
    reveal.BoxClicked();
    std::vector<std::string> shown;
    for (int i = 0; i < 60 * 8; ++i) {
        w.Frames(1);
        const std::string now = reveal.amount_Txt->text;
        // Only changes are recorded, so the result does not depend on how many frames a number
        // stays up.
        if (!now.empty() && (shown.empty() || shown.back() != now))
            shown.push_back(now);
    }
    // Six steps of 41 lead from 1000 to 1246. The last step is only 4, so the count ends on the
    // balance and does not run past it.
    EXPECT_EQ(shown, (std::vector<std::string>{"1000", "1041", "1082", "1123", "1164", "1205",
                                               "1246", "1250"}));
    EXPECT_EQ(reveal.title_Txt->text, "Coins");
}

TEST(RevealSequence, AChestWithNoRewardsGoesStraightToTheSummary) {
    RewardsWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    NewRewardSystem& reveal = w.Reveal();
    // An empty list is a valid input: the reveal must not wait for a first prize to show.
    reveal.currentPrizes.clear();
    reveal.BoxClicked();
    w.world.RunFor(3);
    EXPECT_TRUE(w.Active("PopupCanvas/RewardView/Summary"));
    EXPECT_TRUE(w.Object("PopupCanvas/RewardView/Summary")->children().empty());
    w.world.RunFor(2);
    // The summary closes by itself and takes the whole reward view with it.
    EXPECT_FALSE(reveal.IsRunning());
    EXPECT_FALSE(w.Active("PopupCanvas/RewardView"));
}

TEST(PrizeItemLabel, TheStakeMultipliesThePrize) {
    RewardsWorld w;
    tw::GameObject* o = tw::NewObject("Prize");
    auto* item = o->AddComponent<PrizeItem>();
    item->amt = 500;
    // Initialize writes the amount into this label, so it has to be attached first.
    item->amt_text = o->AddComponent<tw::Text>();
    item->Initialize(3);
    // 500 at a stake of 3 gives 1500. The label shows the multiplied amount, not the base one.
    EXPECT_EQ(item->actual_reward_amt, 1500);
    EXPECT_EQ(item->amt_text->text, "$1500");
}

}  // namespace

TEST(ChestSlotLayout, EverySlotShownSitsClearOfTheTabBarAndThePlayButton) {
    // One box draws its slot at 1.5, two at 1.2, three the middle one at 1.3.
    for (int boxes = 1; boxes <= 4; ++boxes) {
        // A new world for each count, so no box or layout carries over from the last round.
        RewardsWorld w;
        w.StoreBoxes(std::vector<MysteryBox>(boxes, StoredBox(0)));
        ASSERT_TRUE(w.Launch());
        w.Frames(2);
        const tw::Rect bar = tw::Layout::WorldRect(w.Object("Canvas/TabBar"));
        const tw::Rect play = tw::Layout::WorldRect(w.Object("Canvas/HomePanel/PlayButton"));
        for (int i = 0; i < 4; ++i) {
            const std::string path = "Canvas/HomePanel/ChestSlots/Slot" + std::to_string(i);
            // Slots hidden for this number of boxes have no place to check.
            if (!w.Active(path))
                continue;
            const tw::Rect slot = tw::Layout::WorldRect(w.Object(path));
            // A rect's y is its lower edge and grows upwards, so the slot must start at or above
            // the top of the tab bar and end at or below the bottom of the play button. Touching
            // edges are allowed.
            EXPECT_GE(slot.y, bar.y + bar.h) << boxes << " boxes, slot " << i;
            EXPECT_LE(slot.y + slot.h, play.y) << boxes << " boxes, slot " << i;
        }
    }
}
