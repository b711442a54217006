// A small home-screen button that acts by its object's name: "Share" shares the game, "Rate
// Us" asks for a review and "Privacy" opens the privacy policy, through the scene object
// "mpm".
#pragma once

#include "platform/engine/World.h"

class MainButtons : public tw::Component {
public:
    void OnClick();

protected:
    void Start() override;
};
