// The daily reward panel: shown when the player arrives after the hidden timer's period has
// ended, faded in with its sound, and the next period begins. The first day starts a period.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/World.h"

class TimerRewardHidden;

class DailyReward : public tw::Component {
public:
    tw::Ref<tw::GameObject> reward;
    tw::Ref<TimerRewardHidden> timerRewardHidden;
    tw::AudioClipPtr entranceClip;

    void ReceiveReward();

protected:
    void Start() override;
};
