#include "scenes/AdsObjects.h"
#include "scenes/LevelLoaderObject.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneList.h"
#include "scenes/game/MatchScreen.h"
#include "scenes/home/OpponentSearchView.h"
#include "services/CounterTrigger.h"

void BuildGameScene() {
    tw::GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Background", canvas, palette::kNight);
    // Playing again searches for a new opponent before the next match.
    BuildMatch(canvas, BuildOpponentSearch(LoadOpponentEditorData()));
    BuildLevelLoader(false);
    AddGameScreenAds();
    // Counts the matches the ask-to-rate prompt of the home screen waits for.
    tw::NewObject("MatchCounter")->AddComponent<CounterTrigger>()->unique_name = "GamePlayCount";
    // Counts the matches the rank-change board of the home screen waits for.
    tw::NewObject("RankBoardCounter")->AddComponent<CounterTrigger>()->unique_name =
        "LeaderBoardUpdateAnim";
}
