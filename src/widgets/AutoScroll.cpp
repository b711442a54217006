#include "widgets/AutoScroll.h"

#include <cmath>

void AutoScroll::Update() {
    tw::Scrollbar* bar = scroll_bar.get();
    if (!bar || scroll_speed <= 0)
        return;
    // The ping-pong of time x speed between 0 and 1.
    const double t = std::fmod(tw::Time::time() * scroll_speed, 2.0);
    bar->SetValue(static_cast<float>(t <= 1 ? t : 2 - t));
}
