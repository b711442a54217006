// One pack button of the learn screen's pack list: a toggle with the pack's label.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class LearnCategorySelectToggle : public tw::Component {
public:
    tw::Ref<tw::Text> categoryName;
};
