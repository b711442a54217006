#include "widgets/UIScaler.h"

tw::Vec2 UIScaler::Working() const {
    return resolution.x > 0 && resolution.y > 0 ? resolution : def_resolution;
}

void UIScaler::Apply() {
    if (!scaler)
        if (tw::GameObject* canvas = tw::FindWithTag("MainCanvas"))
            scaler = canvas->GetComponent<tw::CanvasScaler>();
    const tw::World& world = tw::World::Current();
    resolution = {static_cast<float>(world.screenWidth), static_cast<float>(world.screenHeight)};
    const bool smaller = resolution.x < def_resolution.x || resolution.y < def_resolution.y;
    if (smaller)
        resolution = def_resolution;
    if (tw::CanvasScaler* s = scaler.get()) {
        s->referenceResolution = resolution;
        s->Apply();
    }
}
