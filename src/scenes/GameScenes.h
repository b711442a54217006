// The game's build list: "Loader", "MainPage", "GamePage", in this order.
#pragma once

namespace tw {
class World;
}

void RegisterGameScenes(tw::World& world);
