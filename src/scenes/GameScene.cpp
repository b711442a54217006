#include "scenes/AdsObjects.h"
#include "scenes/LevelLoaderObject.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneList.h"
#include "scenes/game/MatchScreen.h"

void BuildGameScene() {
    tw::GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Background", canvas, palette::kNight);
    BuildMatch(canvas);
    BuildLevelLoader(false);
    AddGameScreenAds();
}
