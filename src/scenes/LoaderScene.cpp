#include "content/AllLists.h"
#include "content/ImageHolder.h"
#include "content/JsonReader.h"
#include "content/LanguageManager.h"
#include "content/StartupState.h"
#include "navigation/Loader.h"
#include "online/CloudFetchUser.h"
#include "platform/io/Paths.h"
#include "player/PGameManager.h"
#include "player/ProfileManager.h"
#include "scenes/AdsObjects.h"
#include "scenes/Art.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneList.h"
#include "scenes/SoundManagerObject.h"
#include "scenes/home/LanguageButton.h"
#include "services/CheckAppUpdate.h"
#include "services/GameManager.h"
#include "services/InAppReviewManager.h"

namespace {

// The objects that live for the whole run.
void BuildPersistentObjects() {
    auto* all = tw::NewObject("AllList")->AddComponent<AllLists>();
    tw::NewObject("ImageHolder")
        ->AddComponent<ImageHolder>()
        ->LoadPictures(tw::Paths::AssetFolder());
    auto* reader = tw::NewObject("JsonReader")->AddComponent<JsonReader>();
    reader->gameDataJsonTA =
        tw::TextAsset::FromFile(tw::Paths::AssetFolder() + "/content/gameData.json");
    tw::GameObject* manager = tw::NewObject("GameManager");
    auto* gameManager = manager->AddComponent<GameManager>();
    gameManager->al = all;
    gameManager->defaultProfileIcon = art::Picture("icon_profile");
    gameManager->maleList = tw::Resources::LoadText("male_names").value_or("");
    gameManager->femaleList = tw::Resources::LoadText("female_names").value_or("");
    AddAdsController(gameManager);
    tw::NewObject("LanguageManager")->AddComponent<LanguageManager>()->languageButton_Prefab =
        BuildLanguageButton;
    tw::GameObject* profile = tw::NewObject("ProfileManager");
    profile->AddComponent<ProfileInfo>();
    profile->AddComponent<ProfileManager>();
    // Until the player picks a country, the globe stands for it.
    tw::NewObject("PGameManager")->AddComponent<PGameManager>()->def_flag =
        art::Picture("landmark_00");
    BuildSoundManager();
    tw::NewObject("inAppAndroid")->AddComponent<InAppReviewManager>();
    tw::NewObject("CloudFetchUser")->AddComponent<CloudFetchUser>();
    tw::NewObject("AppUpdate")->AddComponent<CheckAppUpdate>();
}

}  // namespace

void BuildLoaderScene() {
    BuildPersistentObjects();
    RegisterStartupState();

    tw::GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Background", canvas, palette::kNight);
    MakeLabel("Title", canvas, "Tarnwick", 120, palette::kGold, {900, 200}, {0, 300, 0})->bold =
        true;

    tw::GameObject* barObj = tw::NewObject("LoadingBar", canvas);
    barObj->transform.sizeDelta = {800, 48};
    barObj->transform.anchoredPosition = {0, -500, 0};
    MakeImage("Track", barObj, palette::kPanel);
    tw::Image* fill = MakeImage("Fill", barObj, palette::kGold);
    auto* bar = barObj->AddComponent<tw::Slider>();
    bar->interactable = false;
    bar->fillRect = fill->gameObject();
    bar->SetValueWithoutNotify(0);

    tw::Text* label =
        MakeLabel("LoadingText", canvas, "0%", 44, palette::kText, {400, 80}, {0, -590, 0});

    auto* loader = tw::NewObject("Loader")->AddComponent<Loader>();
    loader->loading_slider = bar;
    loader->loaded_text = label;
    loader->contentSource = [] {
        if (CloudFetchUser* cloud = CloudFetchUser::Instance.get())
            cloud->Init();
    };
}
