// One entry of the flag picker: the flag picture and the country's name.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Graphic.h"

class FlagData : public tw::Component {
public:
    tw::Ref<tw::Image> flag;
    tw::Ref<tw::Text> countryName;
};
