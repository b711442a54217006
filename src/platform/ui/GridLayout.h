// Lines up the active children of an object in rows of equal cells, left to right and top to
// bottom, the rows centred across the object (a short last row starts under the others' left
// end, or is centred on its own); it can grow its object's height to hold them (a scroll
// view's content). It arranges again whenever the children change.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tw {

class GridLayout : public Component {
public:
    Vec2 cellSize{300, 300};
    Vec2 spacing{0, 0};
    int columns = 1;
    float padding = 0;            // above the first row and below the last
    bool fitContent = false;      // the object's height holds the rows
    bool centreShortRow = false;  // a last row of fewer than `columns` is centred on its own

    // Places the children now.
    void Arrange();

protected:
    void Start() override { Arrange(); }
    void Update() override;

private:
    std::vector<GameObject*> seen_;
};

}  // namespace tw
