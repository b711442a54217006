// The interface tree in drawing order, with each element's frame, opacity and clipping;
// shared by the event system (hit tests) and the front-end (drawing).
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tw {

struct UiNode {
    GameObject* obj = nullptr;
    Frame frame;
    float alpha = 1;       // product of the fade groups above
    float rotation = 0;    // sum of rotations above (degrees)
    bool clipped = false;  // a mask above limits it to `clip`
    Rect clip;
    bool blocksRaycasts = true;
    int depth = 0;
};

struct UiTree {
    // Every active object under every root, canvases ordered by sorting order, each subtree
    // in hierarchy order (parents before children, earlier siblings first).
    static std::vector<UiNode> Collect();
    // The opacity of an object's own fade group, image or label (for fade tweens).
    static float ReadAlpha(GameObject* obj);
    static void WriteAlpha(GameObject* obj, float alpha);
};

}  // namespace tw
