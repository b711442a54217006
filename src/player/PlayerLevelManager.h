// The player-level bar of the game screen: turns experience points into player levels and,
// when the results open, plays the level-up notification with its filling bar.
#pragma once

#include "platform/engine/Animator.h"
#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"
#include "player/ProfileInfo.h"

class PlayerLevelManager : public tw::Component {
public:
    tw::Ref<ProfileInfo> info;
    bool checking = false;               // a level check is running
    tw::Ref<tw::Animator> notification;  // the panel, with triggers "DrawIn" and "DrawOut"
    tw::Ref<tw::Text> level_txt;
    tw::Ref<tw::Image> filler;      // the bar, filled from 0 to 1
    tw::Ref<tw::Image> backGround;  // blocks touches while the notification shows
    float prevX = 0;                // the bar's fill when the last notification ended
    bool IsAnimationPlaying = false;

    // Level L is completed by more than 2 L + 10 points.
    static int LevelGoal(int level) { return 2 * level + 10; }

    // Adds the points and starts a level check unless one is running.
    void AddXp(int xp);
    // At the results: the notification for the levels gained since it last showed, if any.
    void UpdateUICall();

protected:
    void Start() override;

private:
    tw::Routine LevelCheck();
    tw::Routine LevelUpNotification(int levels);
    // Grows the bar by 0.7 per second until it reaches `target`, noting each fill in prevX
    // when asked.
    tw::Routine FillTo(float target, bool keepFill);
    void ShowLevel(int level);
};
