// A decoration that spins its object by a fixed step every frame while `self_rotate` is set.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/World.h"

class EarthRotation : public tw::Component {
public:
    // Degrees about x, y and z added every frame (not scaled by frame time). The interface is
    // flat: x turns the object over, z spins it in the screen's plane, y is not drawn.
    tw::Vec3 rotate_Dir{0, 0, 0};
    bool self_rotate = true;

    void Rotate();

protected:
    void Start() override;

private:
    tw::Routine Spin();
};
