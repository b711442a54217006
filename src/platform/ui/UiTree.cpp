#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace tw {
namespace {

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void Walk(GameObject* obj, const Frame& frame, UiNode parent, std::vector<UiNode>& out) {
    if (!obj->activeSelf() || obj->destroyRequested())
        return;
    UiNode node = parent;
    node.obj = obj;
    node.frame = frame;
    node.depth = parent.depth + 1;
    node.rotation = parent.rotation + obj->transform.rotation;
    if (auto* g = obj->GetComponent<CanvasGroup>(); g && g->enabled()) {
        node.alpha = g->ignoreParentGroups ? g->alpha : parent.alpha * g->alpha;
        node.blocksRaycasts = (g->ignoreParentGroups || parent.blocksRaycasts) && g->blocksRaycasts;
    }
    out.push_back(node);
    UiNode forChildren = node;
    if (obj->GetComponent<RectMask>()) {
        Rect r = frame.WorldRect();
        forChildren.clip = node.clipped ? Intersect(node.clip, r) : r;
        forChildren.clipped = true;
    }
    for (size_t i = 0; i < obj->children().size(); ++i) {
        GameObject* child = obj->children()[i];
        Walk(child, Layout::ChildFrame(frame, child->transform), forChildren, out);
    }
}

}  // namespace

std::vector<UiNode> UiTree::Collect() {
    auto roots = World::Current().RootObjects();
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        auto order = [](GameObject* o) {
            auto* c = o->GetComponent<Canvas>();
            return c ? c->sortingOrder : 0;
        };
        return order(a) < order(b);
    });
    std::vector<UiNode> out;
    out.reserve(256);
    for (auto* root : roots)
        Walk(root, Layout::FrameOf(root), UiNode{}, out);
    return out;
}

float UiTree::ReadAlpha(GameObject* obj) {
    if (auto* g = obj->GetComponent<CanvasGroup>())
        return g->alpha;
    if (auto* gr = obj->GetComponent<Graphic>())
        return gr->color.a;
    return 1;
}

void UiTree::WriteAlpha(GameObject* obj, float alpha) {
    if (auto* g = obj->GetComponent<CanvasGroup>()) {
        g->alpha = alpha;
        return;
    }
    if (auto* gr = obj->GetComponent<Graphic>())
        gr->color.a = alpha;
}

}  // namespace tw
