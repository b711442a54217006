// An avatar on sale as the content document lists it (kept, not used).
#pragma once

#include <string>

#include "platform/json/Fields.h"

struct ProfileIcons {
    int discountAmount = 0;
    std::string id;
    bool isVisible = false;
    std::string name;
    std::string price;
};
TW_JSON_FIELDS(ProfileIcons, discountAmount, id, isVisible, name, price)
