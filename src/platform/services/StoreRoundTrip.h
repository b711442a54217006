// The store's answer to an operation arrives at the next frame, as after a round trip.
#pragma once

#include <memory>

#include "platform/engine/World.h"

namespace tw {

// Marks `op` done at the next frame of the current world (at once when there is none).
template <class Operation>
std::shared_ptr<Operation> FinishLater(std::shared_ptr<Operation> op) {
    if (World::HasCurrent())
        World::Current().Post([op] { op->isDone = true; });
    else
        op->isDone = true;
    return op;
}

}  // namespace tw
