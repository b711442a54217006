#include "rewards/DailyReward.h"

#include "platform/engine/Tween.h"
#include "platform/ui/Canvas.h"
#include "rewards/TimerRewardHidden.h"
#include "services/SoundManager.h"

void DailyReward::Start() {
    ReceiveReward();
}

void DailyReward::ReceiveReward() {
    TimerRewardHidden* timer = timerRewardHidden.get();
    if (!timer || timer->IsRunning())
        return;
    if (tw::GameObject* panel = reward.get()) {
        panel->SetActive(true);
        panel->SetAsLastSibling();
        if (auto* fade = panel->GetComponent<tw::CanvasGroup>()) {
            fade->alpha = 0;
            tw::Tweens::Alpha(panel, 1, 0.3f);
        }
    }
    if (entranceClip)
        if (SoundManager* sound = SoundManager::Instance.get())
            sound->PlayOtherSound(entranceClip);
    timer->StartTimer();
}
