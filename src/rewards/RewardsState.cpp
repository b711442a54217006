#include "rewards/RewardsState.h"

#include "platform/automation/Dump.h"
#include "platform/json/Writer.h"
#include "rewards/LuckySpin.h"
#include "rewards/MysteryBoxHandler.h"
#include "rewards/MysteryBoxManager.h"
#include "rewards/NewRewardSystem.h"
#include "rewards/TimerReward.h"
#include "rewards/TimerRewardHidden.h"

namespace {

void Box(tw::json::Writer& w, const MysteryBox& b) {
    w.BeginObject()
        .Key("ChestType")
        .Int(b.ChestType)
        .Key("boxLvl")
        .String(b.boxLvl)
        .Key("receiveTime")
        .String(b.receiveTime)
        .Key("startTime")
        .String(b.startTime)
        .Key("endTime")
        .String(b.endTime)
        .Key("openTimeInHours")
        .Int(b.openTimeInHours)
        .Key("isOpening")
        .Bool(b.isOpening)
        .Key("isFinished")
        .Bool(b.isFinished)
        .EndObject();
}

template <class Timer>
void TimerJson(tw::json::Writer& w, const Timer& t) {
    w.BeginObject()
        .Key("unique_name")
        .String(t.unique_name)
        .Key("inProgress")
        .Bool(t.inProgress)
        .Key("TimerStart")
        .String(t.TimerStart.ToString())
        .Key("TimerEnd")
        .String(t.TimerEnd.ToString());
}

std::string RewardsJson() {
    tw::json::Writer w;
    w.BeginObject();
    w.Key("slots");
    MysteryBoxManager* m = MysteryBoxManager::Find();
    if (m) {
        w.BeginArray();
        for (const auto& ref : m->mysteryBoxHandlerList) {
            const MysteryBoxHandler* s = ref.get();
            if (!s) {
                w.Null();
                continue;
            }
            w.BeginObject().Key("active").Bool(s->gameObject()->activeSelf());
            w.Key("scale").Float(s->transform().localScale.x);
            w.Key("isAssigned").Bool(s->isAssigned);
            w.Key("timerIsRunning").Bool(s->timerIsRunning);
            w.Key("timer").String(s->timerText ? s->timerText->text : "");
            w.Key("label").String(s->buttonText ? s->buttonText->text : "");
            w.Key("glow").Bool(s->glow && s->glow->activeSelf());
            w.Key("box");
            if (s->isAssigned)
                Box(w, s->mb);
            else
                w.Null();
            w.EndObject();
        }
        w.EndArray();
        w.Key("currentIndex").Int(m->currentIndex);
        w.Key("IsDailyReward").Bool(m->IsDailyReward);
        w.Key("revealRunning").Bool(m->newRewardSystem && m->newRewardSystem->IsRunning());
        w.Key("prizes").BeginArray();
        if (m->newRewardSystem)
            for (const RewardDetail& r : m->newRewardSystem->currentPrizes)
                w.BeginObject()
                    .Key("type")
                    .String(NewRewardSystem::PrizeName(r.type))
                    .Key("amount")
                    .Int(r.amount)
                    .EndObject();
        w.EndArray();
    } else {
        w.Null();
    }
    w.Key("timers").BeginArray();
    if (const TimerReward* t = tw::FindObjectOfType<TimerReward>()) {
        TimerJson(w, *t);
        w.Key("label").String(t->timer_text ? t->timer_text->text : "").EndObject();
    }
    if (const TimerRewardHidden* t = tw::FindObjectOfType<TimerRewardHidden>()) {
        TimerJson(w, *t);
        w.EndObject();
    }
    w.EndArray();
    w.Key("wheel");
    if (const LuckySpin* s = tw::FindObjectOfType<LuckySpin>()) {
        w.BeginObject()
            .Key("spin_cost")
            .Int(s->spin_cost)
            .Key("spinning")
            .Bool(s->started_spinning)
            .Key("spinSpeed")
            .Float(s->spinSpeed)
            .Key("rotation")
            .Float(s->spinBoard ? s->spinBoard->transform.rotation : 0)
            .Key("itemType")
            .Int(s->itemType)
            .Key("reward_value")
            .Int(s->reward_value)
            .EndObject();
    } else {
        w.Null();
    }
    w.EndObject();
    return w.Take();
}

}  // namespace

void RegisterRewardsState() {
    tw::Dump::RegisterState("rewards", RewardsJson);
}
