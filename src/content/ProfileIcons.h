// An avatar on sale as the content document lists it (kept, not used).
#pragma once

#include "platform/json/Fields.h"
#include "platform/json/Text.h"

struct ProfileIcons {
    int discountAmount = 0;
    tw::json::Text id;
    bool isVisible = false;
    tw::json::Text name;
    tw::json::Text price;
};
TW_JSON_FIELDS(ProfileIcons, discountAmount, id, isVisible, name, price)
