#include "content/DirectGameLoader.h"
#include "platform/ui/Builder.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelLoaderObject.h"
#include "scenes/Palette.h"

void BuildHomeScene() {
    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
    canvas->tag = "MainCanvas";
    tw::ui::MakeFill("Background", canvas)->AddComponent<tw::Image>()->color = palette::kNight;
    BuildLevelLoader(true);
    tw::NewObject("DirectGameLoader")->AddComponent<DirectGameLoader>();
}
