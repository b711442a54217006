// The level carousel's scroller: one panel per level, as wide as the canvas, on a horizontal
// scroll view. A drag of more than a fiftieth of the scroll range moves the selection to the
// panel it heads for; on release the view eases onto the selected panel, which grows while the
// others shrink, and the carousel dot of the selection grows and takes the highlight colour.
#pragma once

#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

class Swipe : public tw::Component {
public:
    int current_level = 0;          // the panel under the centre
    int total_unlocked_levels = 0;  // given by the carousel
    float scroll_smoothing = 0.1f;  // share of the remaining way covered each frame
    // The dots' colours: [0] for the others, [1] for the selected one.
    std::vector<tw::Color> colors{tw::Color::White(), tw::Color::White()};
    tw::Ref<tw::ScrollRect> scroll;      // its content holds the panels, in level order
    tw::Ref<tw::GameObject> pictureRow;  // the carousel dots, in level order

    // One frame: panel widths, the selection while the pointer is held, the easing onto the
    // selection once released, and the panels' and dots' scales and colours.
    void SwipeUpdate();
    // The carousel's count of open levels. The first count since the scroller was enabled
    // also selects the last open level, as enabling does.
    void SetTotalUnlocked(int count);
    // Selects the level and puts the scroll view on it at once.
    void JumpTo(int level);

    int PanelCount() const;
    // The scroll view's horizontal position (0 to 1) and the stop of a panel.
    float ScrollValue() const;
    float StopOf(int level) const;
    // The view has come to rest on the selected panel.
    bool Settled() const;

protected:
    void OnEnable() override;

private:
    void Arrange();
    void SetScrollValue(float v);

    bool countPending_ = true;  // no count given since the scroller was enabled
    bool dragging_ = false;     // the pointer is held
    int dragOrigin_ = 0;        // the selection when it was pressed
};
