#include "player/PlayerLevelManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "player/PGameManager.h"
#include "player/ProfileManager.h"
#include "player/SaveManager.h"

void PlayerLevelManager::Start() {
    if (ProfileManager* manager = ProfileManager::Instance())
        info = manager->_ProfileInfo;
    PGameManager::Instance()->playerLevelManager = this;
}

void PlayerLevelManager::AddXp(int xp) {
    ProfileInfo* p = info.get();
    if (!p)
        return;
    p->playerXP = static_cast<int>(std::clamp<int64_t>(int64_t{p->playerXP} + xp,
                                                       std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max()));
    if (!checking)
        StartCoroutine(LevelCheck());
}

// The goal is taken once, at the start. Points that arrive while the check runs stay in
// playerXP: only the points of the levels completed here are taken out.
tw::Routine PlayerLevelManager::LevelCheck() {
    checking = true;
    tw::Ref<ProfileInfo> p = info;
    int cur = p->playerXP;
    const int goal = LevelGoal(p->playerLevel);
    int used = 0;
    while (goal < cur) {
        ++p->playerLevel;
        cur -= goal;
        used += goal;
        co_await tw::NextFrame();
        if (!p) {
            checking = false;
            co_return;
        }
    }
    p->playerXP -= used;
    if (PGameManager* wallet = PGameManager::instance.get(); wallet && wallet->homeLevelBars)
        wallet->homeLevelBars(p->playerXP, p->playerLevel);
    co_await tw::Wait(1.0);
    if (p)
        SaveManager::SavePlayerStat(p.get());
    checking = false;
}

void PlayerLevelManager::UpdateUICall() {
    ProfileInfo* p = info.get();
    const int gained = p ? p->playerLevel - p->prevLevel : 0;
    if (gained > 0) {
        IsAnimationPlaying = true;
        StartCoroutine(LevelUpNotification(gained));
    } else {
        IsAnimationPlaying = false;
    }
}

void PlayerLevelManager::ShowLevel(int level) {
    if (tw::Text* label = level_txt.get())
        label->text = std::to_string(level);
}

tw::Routine PlayerLevelManager::FillTo(float target, bool keepFill) {
    while (tw::Image* bar = filler.get()) {
        if (bar->fillAmount >= target)
            co_return;
        bar->fillAmount =
            std::min(bar->fillAmount + 0.7f * static_cast<float>(tw::Time::deltaTime()), target);
        if (keepFill)
            prevX = bar->fillAmount;
        co_await tw::NextFrame();
    }
}

tw::Routine PlayerLevelManager::LevelUpNotification(int levels) {
    tw::Ref<ProfileInfo> p = info;
    if (tw::Image* bg = backGround.get()) {
        bg->raycastTarget = true;
        bg->color = tw::Color::White();
    }
    if (tw::Animator* panel = notification.get()) {
        panel->gameObject()->SetActive(true);
        panel->SetTrigger("DrawIn");
    }
    if (tw::Image* bar = filler.get())
        bar->fillAmount = 0;
    // The notice announces the level reached from its first frame; the bar then fills up
    // through the levels gained.
    if (p)
        ShowLevel(p->playerLevel);
    co_await tw::Wait(2.15);

    if (tw::Image* bar = filler.get())
        bar->fillAmount = prevX;
    co_await tw::Wait(2.0);

    while (levels > 0 && p) {
        co_await FillTo(1, false);
        --levels;
        if (tw::Image* bar = filler.get())
            bar->fillAmount = 0;
        if (!p)
            break;
        ++p->prevLevel;
    }
    if (p)
        co_await FillTo(
            static_cast<float>(p->playerXP) / static_cast<float>(LevelGoal(p->playerLevel)), true);

    co_await tw::Wait(1.0);
    if (tw::Animator* panel = notification.get())
        panel->SetTrigger("DrawOut");
    co_await tw::Wait(2.0);

    if (tw::Image* bg = backGround.get()) {
        bg->color.a = 0;
        bg->raycastTarget = false;
    }
    if (tw::Animator* panel = notification.get())
        panel->gameObject()->SetActive(false);
    IsAnimationPlaying = false;
    if (p) {
        p->prevLevel = p->playerLevel;
        SaveManager::SavePlayerStat(p.get());
    }
}
