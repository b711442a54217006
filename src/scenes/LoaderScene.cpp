#include "content/AllLists.h"
#include "content/ImageHolder.h"
#include "content/JsonReader.h"
#include "content/LanguageManager.h"
#include "content/Loader.h"
#include "content/StartupState.h"
#include "platform/io/Paths.h"
#include "platform/ui/Builder.h"
#include "player/PGameManager.h"
#include "scenes/GameScenes.h"
#include "scenes/Palette.h"
#include "shell/GameManager.h"

namespace {

// The objects that live for the whole run.
void BuildPersistentObjects() {
    tw::NewObject("AllList")->AddComponent<AllLists>();
    tw::NewObject("ImageHolder")
        ->AddComponent<ImageHolder>()
        ->LoadPictures(tw::Paths::AssetFolder());
    auto* reader = tw::NewObject("JsonReader")->AddComponent<JsonReader>();
    reader->gameDataJsonTA =
        tw::TextAsset::FromFile(tw::Paths::AssetFolder() + "/content/gameData.json");
    tw::GameObject* manager = tw::NewObject("GameManager");
    manager->tag = "GameManager";
    manager->AddComponent<GameManager>();
    tw::NewObject("LanguageManager")->AddComponent<LanguageManager>();
    tw::NewObject("PGameManager")->AddComponent<PGameManager>();
}

}  // namespace

void BuildLoaderScene() {
    BuildPersistentObjects();
    RegisterStartupState();

    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
    tw::ui::MakeFill("Background", canvas)->AddComponent<tw::Image>()->color = palette::kNight;
    tw::ui::MakeText("Title", canvas, {0, 300}, {900, 200}, "Tarnwick", 120, palette::kGold)->bold =
        true;

    tw::GameObject* barObj = tw::ui::MakeRect("LoadingBar", canvas, {0, -500}, {800, 48});
    tw::ui::MakeFill("Track", barObj)->AddComponent<tw::Image>()->color = palette::kPanel;
    tw::GameObject* fill = tw::ui::MakeFill("Fill", barObj);
    fill->AddComponent<tw::Image>()->color = palette::kGold;
    auto* bar = barObj->AddComponent<tw::Slider>();
    bar->interactable = false;
    bar->fillRect = fill;
    bar->SetValueWithoutNotify(0);

    tw::Text* label =
        tw::ui::MakeText("LoadingText", canvas, {0, -590}, {400, 80}, "0%", 44, palette::kText);

    auto* loader = tw::NewObject("Loader")->AddComponent<Loader>();
    loader->loading_slider = bar;
    loader->loaded_text = label;
}
