// Reveals its child objects one after another each time it is shown.
#pragma once

#include <vector>

#include "platform/engine/World.h"

class LineUpActivator : public tw::Component {
public:
    std::vector<tw::Ref<tw::GameObject>> childObjects;
    float delay_time = 0.2f;

protected:
    void OnEnable() override;

private:
    tw::Routine LineUp();
};
