#include "content/DirectGameLoader.h"
#include "scenes/AdsObjects.h"
#include "scenes/LevelLoaderObject.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneList.h"
#include "scenes/home/MatchEntry.h"

void BuildHomeScene() {
    tw::GameObject* canvas = MakeCanvas("Canvas");
    canvas->tag = "MainCanvas";
    MakeImage("Background", canvas, palette::kNight);
    BuildMatchEntry(canvas);
    BuildLevelLoader(true);
    tw::NewObject("DirectGameLoader")->AddComponent<DirectGameLoader>();
    AddHomeScreenAds(canvas);
}
