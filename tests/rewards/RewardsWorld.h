// The home screen on a wall clock the test moves: the chest slots, their popup and reveal,
// the timed box, the daily reward and the lucky wheel, reached as a player reaches them.
#pragma once

#include <memory>

#include "platform/services/ads/AdNetwork.h"
#include "platform/time/Clock.h"
#include "rewards/MysteryBoxHandler.h"
#include "rewards/MysteryBoxManager.h"
#include "rewards/NewRewardSystem.h"
#include "rewards/RewardTimer.h"
#include "scenes/HomeWorld.h"

inline const std::string kDailyKey = "MainPage_DailyReward";
inline const std::string kTimedBoxKey = "MainPage_TimedBox";

inline tw::DateTime Local(int hour, int minute = 0, int second = 0, int day = 2) {
    return tw::DateTime(2026, 3, day, hour, minute, second, tw::DateTimeKind::Local);
}

// A box as the profile keeps it; opening from `start` when given.
inline MysteryBox StoredBox(int chestType, std::optional<tw::DateTime> start = std::nullopt,
                            const std::string& level = "Paris") {
    MysteryBox box;
    box.ChestType = chestType;
    box.boxLvl = level;
    box.openTimeInHours = 3;
    box.receiveTime = Local(9).ToString();
    if (start) {
        box.isOpening = true;
        box.startTime = start->ToString();
        box.endTime = start->AddHours(3).ToString();
    }
    return box;
}

class RewardsWorld : public HomeWorld {
public:
    RewardsWorld() : clock(std::make_shared<tw::ManualClock>(Local(10))) {
        clock->FollowWorld(true);
        previousClock_ = tw::Clock::Set(clock);
        // An installation that ran before and had today's daily reward an hour ago.
        tw::PlayerPrefs::SetInt("GameOpenCount", 3);
        rewardtimer::StoreStart(kDailyKey, Local(9));
    }
    ~RewardsWorld() { tw::Clock::Set(previousClock_); }

    void StoreBoxes(const std::vector<MysteryBox>& boxes,
                    const std::function<void(PlayerStat&)>& edit = {}) {
        StoreProfile([&](PlayerStat& s) {
            s.mysteryBoxCountData = static_cast<int>(boxes.size());
            s.mysteryBoxDataList = boxes;
            if (edit)
                edit(s);
        });
    }
    MysteryBoxManager& Boxes() const { return *MysteryBoxManager::Find(); }
    MysteryBoxHandler& Slot(int i) const { return *Boxes().mysteryBoxHandlerList[i]; }
    NewRewardSystem& Reveal() const { return *Boxes().newRewardSystem; }
    std::string Text(const std::string& path) const {
        tw::GameObject* o = Object(path);
        tw::Text* t = o ? o->GetComponent<tw::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    std::string SlotText(int i, const std::string& part) const {
        return Text("Canvas/HomePanel/ChestSlots/Slot" + std::to_string(i) + "/Box/" + part);
    }
    // Until the simulated network has a rewarded advert ready.
    bool RewardedReady() {
        return world.RunUntil([] { return tw::AdNetwork::HasLoaded(tw::AdFormat::Rewarded); }, 30);
    }
    // Taps through every card of the reveal until it closes; the amounts it showed.
    std::vector<RewardDetail> WatchReveal() {
        std::vector<RewardDetail> shown = Reveal().currentPrizes;
        for (int i = 0; i < 40 && Reveal().IsRunning(); ++i) {
            if (Active("PopupCanvas/RewardView"))
                Tap(*this, "PopupCanvas/RewardView");
            world.RunFor(1);
        }
        return shown;
    }

    std::shared_ptr<tw::ManualClock> clock;

private:
    std::shared_ptr<const tw::Clock> previousClock_;
};
