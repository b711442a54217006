#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace tw {

namespace {

bool Placed(const GameObject* child) {
    return child->activeSelf() && !child->destroyRequested();
}

}  // namespace

void GridLayout::Update() {
    size_t i = 0;
    for (GameObject* child : gameObject()->children()) {
        if (!Placed(child))
            continue;
        if (i >= seen_.size() || seen_[i] != child) {
            Arrange();
            return;
        }
        ++i;
    }
    if (i != seen_.size())
        Arrange();
}

void GridLayout::Arrange() {
    seen_.clear();
    for (GameObject* child : gameObject()->children())
        if (Placed(child))
            seen_.push_back(child);
    const int perRow = std::max(1, columns);
    const int rows = (static_cast<int>(seen_.size()) + perRow - 1) / perRow;
    if (fitContent)
        gameObject()->transform.sizeDelta.y =
            2 * padding + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    const int count = static_cast<int>(seen_.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, column = i % perRow;
        const int inRow = centreShortRow ? std::min(perRow, count - row * perRow) : perRow;
        const float rowWidth = inRow * cellSize.x + (inRow - 1) * spacing.x;
        RectTransform& t = seen_[i]->transform;
        t.anchorMin = t.anchorMax = {0.5f, 1.f};
        t.pivot = {0.5f, 0.5f};
        t.sizeDelta = cellSize;
        t.anchoredPosition.x = -rowWidth / 2 + cellSize.x / 2 + column * (cellSize.x + spacing.x);
        t.anchoredPosition.y = -(padding + cellSize.y / 2 + row * (cellSize.y + spacing.y));
    }
}

}  // namespace tw
