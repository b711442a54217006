#include "scenes/SceneList.h"

#include "content/SceneName.h"
#include "scenes/GameAdRoutes.h"

void RegisterScenes(tw::World& world) {
    world.RegisterScene(SceneName::LoaderScene, BuildLoaderScene);
    world.RegisterScene(SceneName::HomeScene, BuildHomeScene);
    world.RegisterScene(SceneName::GameScene, BuildGameScene);
    AdRouteTargets::Install(GameAdRoutes());
}
