#include "platform/engine/Component.h"

#include "platform/engine/World.h"

namespace tw {

RectTransform& Component::transform() const {
    return owner_->transform;
}
const std::string& Component::name() const {
    return owner_->name;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    World& w = *owner_->world_;
    if (enabled)
        w.DeliverEnable(this);
    else
        w.DeliverDisable(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return owner_->world_->StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) {
    owner_->world_->StopRoutine(handle);
    handle = {};
}

void Component::StopAllCoroutines() {
    owner_->world_->StopRoutinesOf(this);
}

}  // namespace tw
