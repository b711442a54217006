#include "scenes/GameScenes.h"

#include "content/SceneName.h"
#include "platform/engine/World.h"

void RegisterGameScenes(tw::World& world) {
    world.RegisterScene(SceneName::LoaderScene, BuildLoaderScene);
    world.RegisterScene(SceneName::HomeScene, BuildHomeScene);
    world.RegisterScene(SceneName::GameScene, BuildGameScene);
}
