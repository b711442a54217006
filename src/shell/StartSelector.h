// Makes one element the selected element of the interface.
#pragma once

#include "platform/engine/World.h"

class StartSelector : public tw::Component {
public:
    tw::Ref<tw::GameObject> to_Select;

    void Select();
};
