// The achievements of the home screen: the challenges of every open level in a "new" and a
// "completed" list, their progress from the reports of other screens, kept in the profile,
// the coins paid on completion with a notification, and the home screen's message line.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "progression/AchievementDetail.h"
#include "progression/AchievementPrefab.h"

class AchievementNotifier;

class AchievementManager : public tw::Component {
public:
    static tw::Ref<AchievementManager> instance;
    static AchievementManager* Instance() { return instance.get(); }

    tw::ObjectTemplate achievementPrefab;       // builds one entry, an AchievementPrefab
    tw::Ref<tw::GameObject> achievementPopper;  // the achievements window
    tw::Ref<tw::Button> newTabButton;           // the window's "new" tab
    tw::Ref<tw::GameObject> newParent, completedParent;
    tw::Ref<tw::GameObject> newEmptyIndicator, completedEmptyIndicator;
    std::vector<Achievements> all_achievements_flag;  // one set per level, in level order
    tw::Ref<AchievementNotifier> notifier;
    tw::Ref<tw::Text> notifierText;
    tw::Ref<tw::GameObject> achievementDescription_object;  // the message line
    tw::Ref<tw::Text> descriptionText;
    float descriptionHoldTime = 2.5f;  // seconds a typed message stays before it hides
    double progressSaveInterval = 1;   // seconds between two saves of mere progress
    int lvl_unlocked = 0;
    int max_lvl_reached = 0;

    // The level map's count of open levels: the lists are built again for them.
    void MaxLevelReached(int total_unlocked);
    // One step of progress for the first entry of the new list with this id; nothing when
    // no shown, unfinished entry has it.
    void AchievementProgressReceiver(const std::string& id);
    // Progress reported from any screen: received at once when the home screen's manager is
    // there, otherwise kept (for this run) until the manager next builds its lists.
    static void Report(const std::string& id);
    void NewAchievementsUnlocked();
    void NewChallengesUnlocked();
    // Types the text into the message line one character per frame, replacing a message
    // still being typed.
    void ViewDescription(const std::string& description);
    // Builds both lists from the definitions of the open levels and the stored progress.
    void LoadAchievementStatus();

    // One step of progress for a shown entry: stored, and completed at its target.
    void Step(AchievementPrefab& entry);

    // The shown entries, in the order they were made.
    std::vector<AchievementPrefab*> Entries() const;
    AchievementPrefab* FindEntry(const std::string& id) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearLists();
    void Complete(AchievementPrefab& entry);
    void UpdateEmptyIndicators();
    // One save for every step asked for meanwhile: at the end of the frame for a completion,
    // at most once a progressSaveInterval for other steps.
    void RequestSave(bool completion);
    tw::Routine SaveLater();
    tw::Routine Type(std::string text);

    std::vector<tw::Ref<AchievementPrefab>> entries_;
    tw::RoutineHandle typing_;
    bool savePending_ = false;
    bool saveSoon_ = false;
    double lastSave_ = -1e9;
};
