#include "widgets/EarthRotation.h"

void EarthRotation::Start() {
    if (self_rotate)
        StartCoroutine(Spin());
}

void EarthRotation::Rotate() {
    tw::RectTransform& t = transform();
    t.rotationX += rotate_Dir.x;
    t.rotation += rotate_Dir.z;
}

tw::Routine EarthRotation::Spin() {
    while (self_rotate) {
        Rotate();
        co_await tw::NextFrame();
    }
}
