// Level packages (in map order) and level records of the content document.
#pragma once

#include "platform/json/Fields.h"
#include "platform/json/Text.h"

struct PackagesDetail {
    int id = 0;
    bool isVisible = false;  // only visible packages are levels and learn packs
    tw::json::Text packageName;
};
TW_JSON_FIELDS(PackagesDetail, id, isVisible, packageName)

struct LevelDetail {
    int id = 0;
    bool isVisible = false;
    tw::json::Text packageName;
};
TW_JSON_FIELDS(LevelDetail, id, isVisible, packageName)
