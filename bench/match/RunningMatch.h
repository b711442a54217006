// A running match for benchmarks: the objects of the whole run made as start-up makes them,
// and the game screen opened on a question past the opening countdown, in a scratch data
// folder removed afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "ads/AdsController.h"
#include "content/AllLists.h"
#include "content/ImageHolder.h"
#include "match/MatchAutomation.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/engine/World.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "player/PGameManager.h"
#include "player/ProfileManager.h"
#include "scenes/SceneList.h"
#include "services/GameManager.h"

namespace bench {

// Six difficulties, -1 to 4, with 20 statements each make 120. The four options of a statement
// always differ, and correctAnswer holds the text of the right one, not its letter: number 19
// offers Country 19 to Country 22, and Country 19 is right.
inline std::vector<Statements> Catalogue() {
    std::vector<Statements> all;
    for (int difficulty = -1; difficulty <= 4; ++difficulty)
        for (int i = 0; i < 20; ++i) {
            Statements s;
            s.difficulty = difficulty;
            s.statement = "Which country has the capital number " + std::to_string(i) + "?";
            s.A = "Country " + std::to_string(i);
            s.B = "Country " + std::to_string(i + 1);
            s.C = "Country " + std::to_string(i + 2);
            s.D = "Country " + std::to_string(i + 3);
            s.correctAnswer = s.A;
            all.push_back(s);
        }
    return all;
}

struct RunningMatch {
    // Declared before the world, so it is destroyed after it: the folder is still there while the
    // world is torn down.
    bench::BenchFolder dir{"match"};
    tw::World world;
    // Neither pointer is owned here. Both are looked up once in the constructor and not again when
    // a caller loads GamePage anew.
    gameplay* questions = nullptr;
    gamemanagermain* controller = nullptr;

    RunningMatch() {
        // The folder is set before the preferences are loaded, so they come from the scratch
        // folder and not from a player's own data.
        tw::Paths::SetDataFolder(dir.path().string());
        tw::PlayerPrefs::Load();
        tw::PlayerPrefs::SetInt("IsTutorialShown", 1);
        tw::PlayerPrefs::SetInt("IsTutorialShown1", 1);
        tw::EventSystem::Install(world);
        RegisterScenes(world);
        // The lists, settings and points are filled in before GamePage is loaded, so the screen
        // finds them from its first frame.
        auto* all = tw::NewObject("AllList")->AddComponent<AllLists>();
        all->_statementsMode = std::make_shared<const std::vector<Statements>>(Catalogue());
        Settings settings;
        settings.coinsPerWord = 10;
        all->_settings = std::make_shared<const Settings>(settings);
        Points points;
        points.heartPoints = "50";
        points.timePointsIncrementer = "5";
        all->_points = std::make_shared<const Points>(points);
        tw::NewObject("ImageHolder")->AddComponent<ImageHolder>();
        auto* manager = tw::NewObject("GameManager")->AddComponent<GameManager>();
        manager->gac = tw::NewObject("AdsController")->AddComponent<AdsController>();
        tw::GameObject* profile = tw::NewObject("ProfileManager");
        profile->AddComponent<ProfileInfo>();
        profile->AddComponent<ProfileManager>()->ProfileLoaded();
        tw::NewObject("PGameManager")->AddComponent<PGameManager>();
        world.LoadScene("GamePage");
        // A loaded scene has its first frame on the next tick, so the lookups below have to come
        // after it.
        world.Tick();
        questions = tw::FindObjectOfType<gameplay>();
        controller = tw::FindObjectOfType<gamemanagermain>();
        // Waits for at most 10 seconds of game time and drops the result, so a caller that needs
        // an open question checks OptionsTakeTaps itself, as BM_MatchQuestionFrame does.
        world.RunUntil([&] { return OptionsTakeTaps(*questions); }, 10);
    }
    // The same question again with its full 20 seconds, before the time runs out.
    void KeepQuestionOpen() {
        // With more than 2 seconds left this does nothing, so a call that comes early does not
        // disturb the running question.
        if (controller->totaltimeavailable() > 2)
            return;
        questions->DeployQuestionForStatementMode();
        controller->timer().Start();
    }
};

}  // namespace bench
