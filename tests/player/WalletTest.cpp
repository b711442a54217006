#include <gtest/gtest.h>

#include "platform/engine/Tween.h"
#include "platform/services/Analytics.h"
#include "player/CoinCanvas.h"
#include "player/CoinGemAnimMaintainer.h"
#include "player/MysteryBoxIntake.h"
#include "player/PCoinAnimationManager.h"
#include "player/PlayerLevelManager.h"
#include "player/ProfileWorld.h"

namespace {

// A started profile with a given wallet, saved, and nothing sent or played yet.
struct WalletWorld : ProfileWorld {
    explicit WalletWorld(int cash = 1000, int gems = 10) {
        Launch();
        profile().playerCash = cash;
        profile().playerGem = gems;
        wallet->SaveGame();
        tw::Analytics::Reset();
        audio->Clear();
    }
    ProfileInfo& p() { return profile(); }
    int StoredCash() const { return Stored()->playerCash; }
};

struct BoxManager : tw::Component, MysteryBoxIntake {
    std::vector<MysteryBox> told;
    void UpdateNew(const MysteryBox& mb) override { told.push_back(mb); }
};

}  // namespace

// One second, then six steps of value / 6 at 0.1 s intervals, then the remainder.
TEST(Wallet, CoinsArriveInSixStepsAndTheRemainderLast) {
    for (int value : {100, 5, 6, 61}) {
        SCOPED_TRACE(value);
        WalletWorld w;
        w.wallet->AddCoinCaller(value, "box", false, false);
        EXPECT_EQ(w.p().earnedCoins, value) << "counted as earned at once";
        w.world.RunFor(0.99);
        EXPECT_EQ(w.p().playerCash, 1000);
        for (int step = 1; step <= 6; ++step) {
            w.world.RunFor(step == 1 ? 0.02 : 0.1);
            EXPECT_EQ(w.p().playerCash, 1000 + step * (value / 6)) << "step " << step;
        }
        EXPECT_EQ(w.StoredCash(), 1000) << "saved only at the end";
        w.world.RunFor(0.1);
        EXPECT_EQ(w.p().playerCash, 1000 + value);
        EXPECT_EQ(w.StoredCash(), 1000 + value);
        ASSERT_EQ(tw::Analytics::Sent().size(), 1u);
        const tw::AnalyticsEvent& e = tw::Analytics::Sent()[0];
        EXPECT_EQ(e.name, "earn_virtual_currency");
        EXPECT_EQ(e.properties,
                  (std::vector<std::pair<std::string, std::string>>{{"place", "box"}}));
        EXPECT_EQ(e.numbers, (std::vector<std::pair<std::string, long long>>{
                                 {"amount_before", 1000}, {"new_amount", 1000 + value}}));
        EXPECT_EQ(w.Played("addCoin"), 0);
    }
}

TEST(Wallet, CountedCoinsPlayASoundAndPulseTheCounterAtEachStep) {
    WalletWorld w;
    tw::GameObject* holder = tw::NewObject("CoinHolder");
    w.wallet->coin_holder = holder;
    auto* canvas = tw::NewObject("Counters")->AddComponent<CoinCanvas>();
    canvas->coin_text = tw::NewObject("Coins")->AddComponent<tw::Text>();
    w.wallet->AddCoinCaller(1200, "add", true, false);
    w.world.RunFor(1.01);
    EXPECT_EQ(canvas->coin_text->text, "1.20K");
    EXPECT_TRUE(tw::Tweens::IsTweening(holder));
    w.world.RunFor(1);
    EXPECT_EQ(w.Played("addCoin"), 6);
    EXPECT_EQ(canvas->coin_text->text, "2.20K");
    EXPECT_EQ(holder->transform.localScale, (tw::Vec3{1, 1, 1}));
}

TEST(Wallet, AFlyOutStartsForCoinsAndGemsWithAnimation) {
    WalletWorld w;
    auto* effect = tw::NewObject("CoinAnim")->AddComponent<CoinGemAnimMaintainer>();
    effect->coinTarget = tw::NewObject("CoinMarker");
    effect->gemTarget = tw::NewObject("GemMarker");
    int coins = 0, gems = 0;
    effect->coinTemplate = [&](tw::GameObject* parent) {
        ++coins;
        return tw::NewObject("Coin", parent);
    };
    effect->gemTemplate = [&](tw::GameObject* parent) {
        ++gems;
        return tw::NewObject("Gem", parent);
    };
    w.wallet->AddCoinCaller(500, "add", false, true);
    w.wallet->AddRemoveGems(3, true, true);
    EXPECT_EQ(coins, 20);
    EXPECT_EQ(gems, 10);
    w.world.RunFor(2);
    EXPECT_TRUE(effect->gameObject()->children().empty()) << "pieces vanish on arrival";
    EXPECT_EQ(w.Played("addGem"), 6) << "gems with animation also sound";
}

TEST(Wallet, OverlappingRoutinesAndPaymentsAllCount) {
    WalletWorld w(1000, 10);
    w.wallet->AddCoinCaller(100, "box", false, false);
    w.wallet->AddRemoveGems(30, true, false);
    w.world.RunFor(1.25);
    w.wallet->AddCoinCaller(50, "add", false, false);
    w.wallet->AddRemoveGems(7, true, false);
    w.wallet->DeductCoins(40);
    EXPECT_EQ(w.wallet->PendingCoins(), 100 - 3 * 16 + 50);
    w.world.RunFor(3);
    EXPECT_EQ(w.p().playerCash, 1000 + 100 + 50 - 40);
    EXPECT_EQ(w.p().playerGem, 10 + 30 + 7);
    EXPECT_EQ(w.wallet->PendingCoins(), 0);
    EXPECT_EQ(w.wallet->PendingGems(), 0);
    EXPECT_EQ(w.StoredCash(), 1110);
}

TEST(Wallet, TakingCoinsAndGems) {
    struct Case {
        const char* name;
        std::function<void(PGameManager&)> take;
        int cash, gems;
        bool sound, saved;
    };
    const Case cases[] = {
        {"deduct more than held", [](PGameManager& g) { g.DeductCoins(500); }, 0, 20, true, false},
        {"deduct", [](PGameManager& g) { g.DeductCoins(120); }, 180, 20, true, false},
        {"gems more than held", [](PGameManager& g) { g.AddRemoveGems(30, false, true); }, 300, 0,
         false, false},
        {"gems", [](PGameManager& g) { g.AddRemoveGems(5, false, true); }, 300, 15, false, false},
        {"decrease with no floor", [](PGameManager& g) { g.CoinDecreaseNoAnim(500); }, -200, 20,
         false, true},
        {"add at once", [](PGameManager& g) { g.CoinAddNoAnim(25); }, 325, 20, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WalletWorld w(300, 20);
        c.take(*w.wallet);
        EXPECT_EQ(w.p().playerCash, c.cash);
        EXPECT_EQ(w.p().playerGem, c.gems);
        EXPECT_EQ(w.Played("deductCoin"), c.sound ? 1 : 0);
        EXPECT_EQ(w.StoredCash(), c.saved ? c.cash : 300);
        EXPECT_EQ(w.Stored()->playerGem, 20);
    }
}

TEST(Wallet, CoinsAddedAtOnceCountAsEarnedOnlyWhenPositive) {
    WalletWorld w(300, 0);
    w.p().earnedCoins = 50;
    w.wallet->CoinAddNoAnim(-20);
    EXPECT_EQ(w.p().earnedCoins, 50);
    w.wallet->AddCoinCaller(-12, "add", false, false);
    EXPECT_EQ(w.p().earnedCoins, 50);
    w.world.RunFor(2);
    EXPECT_EQ(w.p().playerCash, 300 - 20 - 12);
}

TEST(Wallet, AGiftOfTheStartingAmountIsCountedIn) {
    WalletWorld w(200, 0);
    w.wallet->ReceiveReward();
    w.world.RunFor(2);
    EXPECT_EQ(w.p().playerCash, 1200);
    EXPECT_EQ(w.p().earnedCoins, 0);
    EXPECT_EQ(w.Played("addCoin"), 6);
    EXPECT_EQ(tw::Analytics::Sent().at(0).properties.at(0).second, "reward");
}

TEST(Wallet, HintRewardsRaiseTheStockOfTheirIndex) {
    struct Case {
        int index;
        int32_t ProfileInfo::*stock;
        PrizeType kind;
    };
    const Case cases[] = {
        {0, &ProfileInfo::audienceVoteCount, PrizeType::Audience},
        {1, &ProfileInfo::expertSuggestCount, PrizeType::ExpertHelp},
        {2, &ProfileInfo::fiftyFiftyCount, PrizeType::FiftyFifty},
        {3, &ProfileInfo::shuffleCount, PrizeType::ChangeQuestion},
        {9, &ProfileInfo::audienceVoteCount, PrizeType::Audience},
        {-1, &ProfileInfo::audienceVoteCount, PrizeType::Audience},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        WalletWorld w;
        EXPECT_EQ(w.wallet->AddHintRewards(c.index, 2), c.kind);
        EXPECT_EQ(w.p().*c.stock, 2);
        EXPECT_EQ(w.Stored()->audienceVoteCount + w.Stored()->expertSuggestCount +
                      w.Stored()->fiftyFiftyCount + w.Stored()->shuffleCount,
                  2)
            << "saved";
    }
}

TEST(Wallet, AFifthMysteryBoxIsDropped) {
    WalletWorld w;
    tw::GameObject* mbm = tw::NewObject("mbm");
    auto* manager = mbm->AddComponent<BoxManager>();
    for (int i = 0; i < 5; ++i) {
        MysteryBox box;
        box.boxLvl = "level " + std::to_string(i);
        w.wallet->UpdateMysteryBox(box);
    }
    EXPECT_EQ(w.p().mysteryBoxCount, 4);
    ASSERT_EQ(w.p().mysteryBoxList.size(), 4u);
    EXPECT_EQ(w.p().mysteryBoxList[3].boxLvl, "level 3");
    ASSERT_EQ(manager->told.size(), 4u);
    EXPECT_EQ(manager->told[0].boxLvl, "level 0");
}

// An opened box leaves its slot; the count never goes below zero, whatever the list held.
TEST(Wallet, ARemovedMysteryBoxLeavesItsSlot) {
    WalletWorld w;
    for (const char* level : {"Paris", "Rome", "Cairo"}) {
        MysteryBox box;
        box.boxLvl = level;
        w.wallet->UpdateMysteryBox(box);
    }
    w.wallet->RemoveMysteryBox(1);
    EXPECT_EQ(w.p().mysteryBoxCount, 2);
    ASSERT_EQ(w.p().mysteryBoxList.size(), 2u);
    EXPECT_EQ(w.p().mysteryBoxList[1].boxLvl, "Cairo");
    w.wallet->RemoveMysteryBox(2);
    EXPECT_EQ(w.p().mysteryBoxList.size(), 2u) << "no such slot";
    w.p().mysteryBoxCount = 0;
    w.wallet->RemoveMysteryBox(0);
    EXPECT_EQ(w.p().mysteryBoxCount, 0);
    EXPECT_EQ(w.p().mysteryBoxList.size(), 1u);
}

TEST(Wallet, CounterTexts) {
    struct Case {
        int amount;
        const char* text;
        const char* germanText;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {250, "250", "250"},
        {999, "999", "999"},
        {1000, "1.00K", "1,00K"},
        {1500, "1.50K", "1,50K"},
        {999999, "1000.00K", "1000,00K"},
        {1000000, "1.00M", "1,00M"},
        {123456789, "123.46M", "123,46M"},
        {1000000000, "1.00B", "1,00B"},
        {2147483647, "2.15B", "2,15B"},
        {-5, "-5", "-5"},
    };
    TestWorld t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        tw::AppSettings::Set("device.culture", "en-US");
        EXPECT_EQ(PGameManager::ReturnConvertedAmount(c.amount), c.text);
        tw::AppSettings::Set("device.culture", "de-DE");
        EXPECT_EQ(PGameManager::ReturnConvertedAmount(c.amount), c.germanText);
    }
}

TEST(Wallet, Conversions) {
    int a, b, c;
    EXPECT_TRUE(PGameManager::GetIds("3/14/159", a, b, c));
    EXPECT_EQ(std::tie(a, b, c), std::make_tuple(3, 14, 159));
    EXPECT_TRUE(PGameManager::GetIds("1/2/3/4", a, b, c));
    EXPECT_EQ(c, 3);
    for (const char* bad : {"1/2", "", "a/b/c", "1//3"})
        EXPECT_FALSE(PGameManager::GetIds(bad, a, b, c)) << bad;

    const std::vector<uint8_t> bytes = {0x00, 0x0A, 0xFF, 0x7F};
    EXPECT_EQ(PGameManager::ByteToString(bytes), "00-0A-FF-7F");
    EXPECT_EQ(PGameManager::StringToByte("00-0A-FF-7F"), bytes);
    EXPECT_EQ(PGameManager::StringToByte("0a-ff"), (std::vector<uint8_t>{0x0A, 0xFF}));
    EXPECT_EQ(PGameManager::StringToByte(""), std::vector<uint8_t>{});
    for (const char* bad : {"0G", "100", "01--02", "-"})
        EXPECT_FALSE(PGameManager::StringToByte(bad)) << bad;

    TestWorld t;
    std::vector<int> picked = PGameManager::GetUniqueNumbers(10, 5, 15);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(PGameManager::GetUniqueNumbers(8, 0, 3).size(), 3u) << "never more than there are";
}

TEST(Wallet, AnUploadedPictureOrTheDefaultAvatar) {
    WalletWorld w;
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x10", 16);
    tw::SpritePtr picture = PGameManager::ByteToImage({png.begin(), png.end()});
    EXPECT_EQ(picture->width, 32);
    EXPECT_EQ(picture->height, 16);
    EXPECT_EQ(PGameManager::ByteToImage({1, 2, 3}), w.game->defaultProfileIcon);
}

TEST(Wallet, LevelButtonRecords) {
    WalletWorld w;
    w.p().levelOptions = {{"Paris", 1000, 1, 100, 500, true, false},
                          {"Rome", 1001, 2, 50, 800, true, false},
                          {"Paris again", 1000, 1, 100, 300, true, false}};
    EXPECT_EQ(w.wallet->LevelOptionBtnReturn(1001)->name, "Rome");
    EXPECT_EQ(w.wallet->LevelOptionBtnReturn(1002), nullptr);
    w.wallet->SaveGameDetails(1000, 5, 900);
    EXPECT_EQ(w.p().levelOptions[0].left_lives, 3);
    EXPECT_EQ(w.p().levelOptions[0].current_score, 500);
    EXPECT_EQ(w.p().levelOptions[2].current_score, 300);
    EXPECT_EQ(w.p().levelOptions[1].current_score, 50);
    w.wallet->SaveGameDetails(1000, 1, 20);
    EXPECT_EQ(w.p().levelOptions[0].left_lives, 1) << "overwritten, not a best";
    EXPECT_EQ(w.p().levelOptions[0].current_score, 20);
    EXPECT_EQ(w.Stored()->levelOptions, w.p().levelOptions);
}

TEST(Wallet, ExperienceGoesToTheLevelBarOfTheScene) {
    WalletWorld w;
    w.wallet->UpdateXp(5);
    EXPECT_EQ(w.p().playerXP, 0) << "lost without a level bar";
    tw::NewObject("LevelBar")->AddComponent<PlayerLevelManager>();
    w.world.Tick();
    w.wallet->UpdateXp(5);
    EXPECT_EQ(w.p().playerXP, 5);
}

TEST(Wallet, SwitchesAndLanguageButtonsFollowTheProfile) {
    WalletWorld w;
    w.p().musicAudio = 0;
    w.p().gameAudio = 1;
    w.p().current_Language = "fr-FR";
    auto toggle = [](const char* name, bool on) {
        auto* t = tw::NewObject(name)->AddComponent<tw::Toggle>();
        t->SetIsOnWithoutNotify(on);
        return t;
    };
    tw::Toggle* music = toggle("Music", true);
    tw::Toggle* sound = toggle("Sound", false);
    w.wallet->LoadAudioData(music, sound);
    EXPECT_FALSE(music->isOn());
    EXPECT_TRUE(sound->isOn());

    tw::Toggle* en = toggle("en-US", false);
    tw::Toggle* fr = toggle("fr-FR", false);
    w.wallet->LoadLanguageData({en, fr});
    EXPECT_TRUE(fr->isOn());
    w.p().current_Language = "xx-XX";
    w.wallet->LoadLanguageData({en, fr});
    EXPECT_TRUE(en->isOn()) << "the first when none has the profile's language";
}

TEST(Wallet, ABurstOfCoinsFliesToTheEndPointOneCoinAtATime) {
    TestWorld t;
    auto* burst = tw::NewObject("Burst")->AddComponent<PCoinAnimationManager>();
    burst->coin_holder = tw::NewObject("Holder");
    burst->endPoint = tw::NewObject("End");
    burst->particle_number = 5;
    burst->anim_Speed = 0.25f;
    burst->coinTemplate = [](tw::GameObject* parent) { return tw::NewObject("Coin", parent); };
    tw::GameObject* spawn = tw::NewObject("Spawn");
    spawn->transform.anchoredPosition = {100, 200, 0};
    burst->BrustCoins(spawn);
    t.world.Tick();
    ASSERT_EQ(burst->coin_holder->children().size(), 1u);
    t.world.RunFor(0.22);
    EXPECT_EQ(burst->coin_holder->children().size(), 3u) << "one every 0.1 s";
    t.world.RunFor(1);
    EXPECT_TRUE(burst->coin_holder->children().empty());
}
