// A label that shows a whole number drawn from 1000 to 1999 when its screen starts (players
// online, and the like); drawn once for the whole run when it is kept.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class RandomCountAssigner : public tw::Component {
public:
    tw::Ref<tw::Text> label;  // the object's own label when none is set
    // The players online: the number drawn at the first showing comes back at every other.
    bool keepForRun = false;

protected:
    void Start() override;
};
