// A light particle effect of the interface: small pieces that drift from one point to another
// over and over while the effect is on (the level map's breeze, leaves, rain, snow and shine).
#pragma once

#include <vector>

#include "platform/engine/World.h"

class DriftEffect : public tw::Component {
public:
    struct Piece {
        tw::Ref<tw::GameObject> obj;
        tw::Vec3 from, to;
        float seconds = 1;
        float delay = 0;
        bool pulse = false;  // grows and shrinks in place instead of drifting
    };
    std::vector<Piece> pieces;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
