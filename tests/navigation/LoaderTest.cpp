/*
 * Exercises the parts of start-up loading one by one, then together: the animated progress bar,
 * the coroutine that loads a scene, and the reading of asset bundles. Coroutines need a component
 * to run on and world frames to advance, so the tests start them on small host objects and tick
 * the world by hand. Bundle loading answers through a callback within the call. The last test runs
 * the loader's own scene from start to home screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/AssetBundleLoader.h"
#include "content/ContentWorld.h"
#include "content/SceneLoaderOnly.h"
#include "navigation/Loader.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Controls.h"

namespace {

// Empty on purpose: StartCoroutine belongs to components, and this one adds no behaviour of its
// own.
struct Host : tw::Component {};

// The pointers do not own anything. They are good only while the world that was current in MakeBar
// lives.
struct Bar {
    tw::Slider* slider;
    tw::Text* label;
    Loader* loader;
};

// Needs a current world. Call it before the first tick, so that the loader is already disabled
// when frames start to run; its coroutines still work in that state.
Bar MakeBar(float smoother) {
    tw::GameObject* obj = tw::NewObject("bar");
    Bar bar{obj->AddComponent<tw::Slider>(), obj->AddComponent<tw::Text>(), nullptr};
    auto* host = tw::NewObject("host");
    bar.loader = host->AddComponent<Loader>();
    bar.loader->loading_slider = bar.slider;
    bar.loader->loaded_text = bar.label;
    bar.loader->smoother = smoother;
    // Only the bar animation is under test here, not the start-up sequence.
    bar.loader->SetEnabled(false);
    return bar;
}

}  // namespace

TEST(LoaderBar, MovesBySmootherTimesFrameTimeAndLabelsWholePercents) {
    TestWorld w;
    Bar bar = MakeBar(6);  // 0.1 per frame at 60 frames per second
    w.world.Tick();
    std::vector<std::string> labels;
    // The first step runs inside StartCoroutine, so the label reads 10% before another frame has
    // passed. The tick above is there to give that step a frame time.
    bar.loader->StartCoroutine(bar.loader->LoadingEffect(0.3f));
    labels.push_back(bar.label->text);
    // Two more frames reach 30%. The remaining three show that the bar then stays still.
    for (int i = 0; i < 5; ++i) {
        w.world.Tick();
        if (labels.back() != bar.label->text)
            labels.push_back(bar.label->text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"10%", "20%", "30%"}));
    EXPECT_NEAR(bar.slider->value(), 0.3f, 1e-5);
}

TEST(LoaderBar, TwoAnimationsAddTheirStepsInTheSameFrame) {
    TestWorld w;
    Bar bar = MakeBar(0.6f);  // 0.01 per frame
    w.world.Tick();
    bar.loader->StartCoroutine(bar.loader->LoadingEffect(0.3f));
    bar.loader->StartCoroutine(bar.loader->LoadingEffect(0.6f));
    w.world.Tick();
    // Each animation steps once when started and once in the tick, which makes four steps of 0.01.
    EXPECT_NEAR(bar.slider->value(), 0.04f, 1e-5);
    EXPECT_EQ(bar.label->text, "4%");
    w.world.RunFor(2);
    // Both animations move and read the same slider. Together they pass 0.3, where the first
    // stops, and the second goes on alone to 0.6. If each counted its own progress, the bar would
    // end near 0.9.
    EXPECT_GE(bar.slider->value(), 0.6f);
    EXPECT_LT(bar.slider->value(), 0.62f) << "both stop once past their target";
    EXPECT_EQ(bar.label->text, std::to_string(std::lround(bar.slider->value() * 100)) + "%");
}

TEST(SceneLoading, ReportsEachReadingAndActivatesAtTheReadyMark) {
    ContentWorld w;
    w.world.LoadScene("GamePage");
    w.world.Tick();
    auto* host = tw::NewObject("host")->AddComponent<Host>();
    std::vector<float> readings;
    int loaded = 0;
    host->StartCoroutine(SceneLoaderOnly::C_LoadScene(
        "MainPage", [&](float p) { readings.push_back(p); }, [&] { ++loaded; }));
    ASSERT_TRUE(w.world.RunUntil([&] { return loaded > 0; }, 1));
    EXPECT_EQ(w.world.ActiveScene().name, "GamePage") << "the scene changes at the next frame";
    ASSERT_FALSE(readings.empty());
    // Readings end at 0.9, where the load is ready to activate, while the static progress still
    // goes on to 1. Code that waits for a reading of 1 would wait for ever.
    EXPECT_FLOAT_EQ(readings.back(), 0.9f);
    // Strictly rising values mean that an unchanged progress is not reported again.
    for (size_t i = 1; i < readings.size(); ++i)
        EXPECT_GT(readings[i], readings[i - 1]);
    EXPECT_EQ(SceneLoaderOnly::progress, 1.0f);
    w.world.Tick();
    EXPECT_EQ(w.world.ActiveScene().name, "MainPage");
    EXPECT_EQ(loaded, 1);
}

TEST(SceneLoading, ASceneOutsideTheBuildListIsLoggedAndNothingWaits) {
    ContentWorld w;
    auto* host = tw::NewObject("host")->AddComponent<Host>();
    bool loaded = false;
    auto handle =
        host->StartCoroutine(SceneLoaderOnly::C_LoadScene("Nowhere", {}, [&] { loaded = true; }));
    w.world.RunFor(0.5);
    // The coroutine has to end by itself. As the callback does not come, a caller cannot rely on
    // it to learn of the failure.
    EXPECT_FALSE(w.world.IsRunning(handle));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(tw::Debug::Contains("Nowhere"));
}

TEST(AssetBundles, ASceneBundleLogsItsScenesAndCallsBack) {
    ContentWorld w;
    std::shared_ptr<tw::AssetBundle> got;
    AssetBundleLoader::LoadLocalAssetBundle("scene", AssetBundleType::SceneType,
                                            [&](auto bundle) { got = bundle; });
    // The bundle is there without a single frame in between, so the callback ran inside the call.
    ASSERT_TRUE(got);
    EXPECT_EQ(got->GetAllScenePaths(), (std::vector<std::string>{"Assets/Scenes/MainPage"}));
    auto lines = tw::Debug::Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Assets/Scenes/MainPage"), lines.end());

    bool called = false;
    AssetBundleLoader::LoadLocalAssetBundle("missing", AssetBundleType::SceneType,
                                            [&](auto) { called = true; });
    // A missing bundle is only logged. The callback is not run with a null bundle.
    EXPECT_FALSE(called);
    EXPECT_TRUE(tw::Debug::Contains("Failed to load AssetBundle!"));
}

TEST(AssetBundles, StartUpCanOpenTheHomeScreenFromTheSceneBundle) {
    ContentWorld w;
    w.world.RegisterScene("BundleLoader", [] {
        BuildLoaderScene();
        // Set while the scene is being built, so the flag is in place before the loader's first
        // frame.
        tw::Find("Loader")->GetComponent<Loader>()->isLoadAssetBundleScene = true;
    });
    w.world.LoadScene("BundleLoader");
    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.ActiveScene().name == "MainPage"; }, 5));
    EXPECT_TRUE(w.Catalogue().isFirstLoaded);
}
