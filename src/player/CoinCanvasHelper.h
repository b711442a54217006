// Checks, before the first frame, that the screen has its counter canvas (the object tagged
// "CoinCanvas"). Every canvas here is drawn by the one screen camera, so the canvas needs no
// camera of its own once it is found.
#pragma once

#include "platform/engine/World.h"

class CoinCanvasHelper : public tw::Component {
protected:
    void Start() override;
};
