// Loads bundles shipped in the app's streaming-assets folder.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/io/AssetBundle.h"

enum class AssetBundleType { ObjectType = 0, SceneType = 1 };

struct AssetBundleLoader {
    // Loads the bundle file `assetBundleName` and calls back with it; when it cannot be loaded,
    // logs "Failed to load AssetBundle!" and does not call back. `type` is informative.
    static void LoadLocalAssetBundle(
        const std::string& assetBundleName, AssetBundleType type,
        std::function<void(std::shared_ptr<tw::AssetBundle>)> OnAssetBundleLoaded = {});
};
