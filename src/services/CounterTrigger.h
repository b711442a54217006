// Counts the starts of its screen in the preference named `unique_name` (1 on the first).
#pragma once

#include <string>

#include "platform/engine/World.h"

class CounterTrigger : public tw::Component {
public:
    std::string unique_name;

protected:
    void Start() override;
};
