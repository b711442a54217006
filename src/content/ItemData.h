// Kinds of prize items and a stock of one of them.
#pragma once

#include "platform/json/Fields.h"

enum class ItemTypes {
    Coin = 0,
    Cash = 1,
    Heart = 2,
    RedGem = 3,
    BlueGem = 4,
    GreenGem = 5,
    PurpleGem = 6,
    Power = 7,
};

struct InventoryDetails {
    ItemTypes itemType = ItemTypes::Coin;
    int item_stock = 0;
};
TW_JSON_FIELDS(InventoryDetails, itemType, item_stock)
