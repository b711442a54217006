// Shows one tip, chosen at random, each time its label is shown.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class TipsManager : public tw::Component {
public:
    std::vector<std::string> Tips;
    tw::Ref<tw::Text> TipsUI;

protected:
    void OnEnable() override;
};
