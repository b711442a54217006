// The ad objects of each scene: the persistent managers of the start-up scene, and the banner,
// app-open and get-coins pieces of the home and game screens.
#pragma once

class GameManager;

namespace tw {
class GameObject;
}

// "AdsController", the controller given to the manager as its `gac`.
void AddAdsController(GameManager* manager);
// The home screen's banner, the app-open enabler and the get-coins button on `canvas`.
void AddHomeScreenAds(tw::GameObject* canvas);
// The game screen's ad companion.
void AddGameScreenAds();
