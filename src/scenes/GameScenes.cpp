#include "scenes/GameScenes.h"

#include "platform/engine/World.h"
#include "platform/ui/Builder.h"

namespace {

void BuildTitledScene(const char* title) {
    auto* canvas = tw::ui::MakeCanvas("Canvas");
    auto* bg = tw::ui::MakeFill("Background", canvas)->AddComponent<tw::Image>();
    bg->color = tw::Color::Hex(0x0b1a3a);
    tw::ui::MakeText("Title", canvas, {0, 0}, {1000, 200}, title, 64);
}

}  // namespace

void RegisterGameScenes(tw::World& world) {
    world.RegisterScene("Loader", [] { BuildTitledScene("Tarnwick"); });
    world.RegisterScene("MainPage", [] { BuildTitledScene("Home"); });
    world.RegisterScene("GamePage", [] { BuildTitledScene("Match"); });
}
