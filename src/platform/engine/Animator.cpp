#include "platform/engine/Animator.h"

#include "platform/engine/World.h"

namespace tw {

Animator::State& Animator::DefineState(const std::string& name) {
    return states_[name];
}

void Animator::OnTrigger(const std::string& trigger, const std::string& state) {
    triggerTargets_[trigger] = state;
}

void Animator::SetTrigger(const std::string& name) {
    history_.push_back("trigger:" + name);
    auto target = triggerTargets_.find(name);
    if (target != triggerTargets_.end()) {
        Enter(target->second);
        triggers_[name] = false;
    } else {
        triggers_[name] = true;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_[name] = false;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    history_.push_back("bool:" + name + (value ? "=1" : "=0"));
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& state) {
    Enter(state);
}

void Animator::Enter(const std::string& state) {
    auto old = states_.find(state_);
    if (old != states_.end() && old->second.onExit)
        old->second.onExit();
    state_ = state;
    stateTime_ = 0;
    history_.push_back("state:" + state);
    auto now = states_.find(state);
    if (now != states_.end() && now->second.onEnter)
        now->second.onEnter();
}

void Animator::Update() {
    auto it = states_.find(state_);
    if (it == states_.end())
        return;
    float before = stateTime_;
    stateTime_ += static_cast<float>(Time::deltaTime());
    std::string current = state_;
    State& s = it->second;
    for (auto& [at, fn] : s.events)
        if (at > before && at <= stateTime_ && fn)
            fn();
    if (state_ != current)
        return;
    if (s.onUpdate)
        s.onUpdate();
    if (state_ != current)
        return;
    if (s.length > 0 && stateTime_ >= s.length && !s.next.empty())
        Enter(s.next);
}

}  // namespace tw
