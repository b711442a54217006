// Level packages (in map order) and level records of the content document.
#pragma once

#include <string>

#include "platform/json/Fields.h"

struct PackagesDetail {
    int id = 0;
    bool isVisible = false;  // only visible packages are levels and learn packs
    std::string packageName;
};
TW_JSON_FIELDS(PackagesDetail, id, isVisible, packageName)

struct LevelDetail {
    int id = 0;
    bool isVisible = false;
    std::string packageName;
};
TW_JSON_FIELDS(LevelDetail, id, isVisible, packageName)
