#include "match/LineUpActivator.h"

void LineUpActivator::OnEnable() {
    for (auto& child : childObjects)
        if (child)
            child->SetActive(false);
    StartCoroutine(LineUp());
}

tw::Routine LineUpActivator::LineUp() {
    for (size_t i = 0; i < childObjects.size(); ++i) {
        if (i > 0)
            co_await tw::Wait(delay_time);
        if (auto* child = childObjects[i].get())
            child->SetActive(true);
    }
}
