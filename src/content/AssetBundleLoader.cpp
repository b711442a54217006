#include "content/AssetBundleLoader.h"

#include "platform/engine/Debug.h"
#include "platform/io/Paths.h"

void AssetBundleLoader::LoadLocalAssetBundle(
    const std::string& assetBundleName, AssetBundleType,
    std::function<void(std::shared_ptr<tw::AssetBundle>)> OnAssetBundleLoaded) {
    auto bundle =
        tw::AssetBundle::LoadFromFile(tw::Paths::StreamingAssets() + "/" + assetBundleName);
    if (!bundle) {
        tw::Debug::Log("Failed to load AssetBundle!");
        return;
    }
    const auto& scenes = bundle->GetAllScenePaths();
    tw::Debug::Log(std::to_string(scenes.size()));
    for (const std::string& scene : scenes)
        tw::Debug::Log(scene);
    if (OnAssetBundleLoaded)
        OnAssetBundleLoaded(bundle);
}
