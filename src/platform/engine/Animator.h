// Animator state machines as the game sees them: named triggers, bools and states. The game's
// requests are recorded; states may be given a length, a follow-on state and callbacks, so
// that animation events and state handlers run at the right moments.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace tw {

class Animator : public Component {
public:
    struct State {
        float length = 0;  // seconds; 0 holds the state until something else plays
        std::string next;  // entered when the length has passed
        std::function<void()> onEnter, onUpdate, onExit;
        std::vector<std::pair<float, std::function<void()>>> events;  // (time, callback)
    };

    // Defines a state and, optionally, the trigger that enters it.
    State& DefineState(const std::string& name);
    void OnTrigger(const std::string& trigger, const std::string& state);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void Play(const std::string& state);

    const std::string& state() const { return state_; }
    float stateTime() const { return stateTime_; }
    // Every trigger, bool change and state entered, in order ("trigger:Start", "bool:Reset=1",
    // "state:Idle").
    const std::vector<std::string>& history() const { return history_; }
    const std::map<std::string, bool>& bools() const { return bools_; }

protected:
    void Update() override;

private:
    void Enter(const std::string& state);

    std::map<std::string, State> states_;
    std::map<std::string, std::string> triggerTargets_;
    std::map<std::string, bool> triggers_, bools_;
    std::vector<std::string> history_;
    std::string state_;
    float stateTime_ = 0;
};

}  // namespace tw
