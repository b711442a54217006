// Lines up the active children of an object along one axis, each at its own size (or, with
// childScale, at its size times its own scale), with spacing between them: from the top (or
// left) edge, or centred. It can also grow its object along the axis to hold them (a scroll
// view's content). It arranges again whenever the children, their sizes or those scales
// change.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tw {

class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Align { Start, Centre };

    Axis axis = Axis::Vertical;
    Align align = Align::Centre;
    float spacing = 0;
    float padding = 0;        // before the first child and after the last
    bool fitContent = false;  // the object's size along the axis holds the children
    bool childScale = false;  // a child's length along the axis includes its own scale

    // Places the children now.
    void Arrange();

protected:
    void Start() override { Arrange(); }
    void Update() override;

private:
    struct Seen {
        GameObject* obj;
        Vec2 size;
        Vec2 scale;
        bool operator==(const Seen&) const = default;
    };
    Seen SeenOf(GameObject* child) const;
    std::vector<Seen> seen_;
};

}  // namespace tw
