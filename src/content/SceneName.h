// The names of the three scenes of the build, in build order.
#pragma once

struct SceneName {
    static constexpr const char* LoaderScene = "Loader";
    static constexpr const char* HomeScene = "MainPage";
    static constexpr const char* GameScene = "GamePage";
};
