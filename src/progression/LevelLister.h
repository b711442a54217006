// The per-mode level lists ("Flag" and "Country"): the entries of each mode, their stored
// records, which levels are open (the first, a bought one, one after a completed level), and
// the list of one mode built as level buttons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/engine/World.h"
#include "progression/LevelOptions.h"

class LevelButton;
struct SavingButtonDetails;

class LevelLister : public tw::Component {
public:
    // Every level button redraws itself when this fires.
    static tw::Signal<> LoadOptions;

    std::vector<LevelOptions> levelOptions;  // editor content
    LevelOptions* current_levelOptions = nullptr;
    int current_level_index = 0;
    tw::Ref<LevelButton> prev_option;
    std::vector<int32_t> first_levels_id;  // editor content: levels that start open
    float instantiate_delay = 0.05f;
    tw::ObjectTemplate buttonTemplate;  // builds a LevelButton
    tw::Ref<tw::GameObject> buttonParent;
    // The question asked before an advert opens a locked level; set in the scene.
    tw::Ref<tw::GameObject> unlockConfirmation;

    // The level id of content package `packageId` in mode position `mode`.
    static int32_t LevelId(int mode, int packageId) { return mode * 1000 + packageId + 1000; }

    // Shows the list of "Flag" or "Country".
    void LoadLevelOptions(const std::string& gameMode);
    void Install();
    void Installment();
    // The stored record of an entry, written (and saved) when there is none yet.
    static SavingButtonDetails* StoredRecord(const SavingButtonDetails& entry);
    // The entry with this id in any mode; none when there is none.
    LevelBtnDetails* Entry(int32_t id_no);

protected:
    void Awake() override;
    void Start() override;

private:
    tw::RoutineHandle building_;
    tw::Routine NullInstallment();
    tw::Routine BuildButtons(int mode);
};
