#include "platform/ui/Builder.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelLoaderObject.h"
#include "scenes/Palette.h"

void BuildGameScene() {
    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
    tw::ui::MakeFill("Background", canvas)->AddComponent<tw::Image>()->color = palette::kNight;
    BuildLevelLoader(false);
}
