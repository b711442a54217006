// A match played through the automation script as a finger would: all fourteen rungs climbed,
// and the panels after the climb taken to the results.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/MatchAutomation.h"
#include "match/gameplay.h"
#include "platform/automation/Script.h"
#include "platform/services/ads/AdNetwork.h"
#include "player/PlayerLevelManager.h"
#include "scenes/HomeWorld.h"
#include "support/ScriptStep.h"

// Climbs all fourteen rungs, past the tutorial's texts and the ads shown on the way.
inline void PlayToTheTop(HomeWorld& w, tw::ScriptRunner& script) {
    auto run = [&](const std::string& line) { RunStep(script, line); };
    auto questions = [] { return tw::FindObjectOfType<gameplay>(); };
    auto inTheWay = [&] {
        return w.Active("Canvas/TutorialPanel") || tw::AdNetwork::Showing().has_value();
    };
    auto past = [&](const std::function<bool()>& ready) {
        for (int tries = 0; tries < 20; ++tries) {
            ASSERT_TRUE(w.world.RunUntil([&] { return ready() || inTheWay(); }, 30));
            if (!inTheWay())
                return;
            if (w.Active("Canvas/TutorialPanel"))
                run("tap Canvas/TutorialPanel/Card/OkButton");
            else
                run("ad close");
            w.world.RunFor(1.5);  // an ad closes and the match goes on after a second
        }
        FAIL() << "still in the way";
    };
    for (int step = 0; step < 14; ++step) {
        SCOPED_TRACE(step);
        past([&] { return questions() && OptionsTakeTaps(*questions()); });
        run("answer right 30");
        if (step < 13) {
            past([&] { return w.Active("Canvas/LadderPanel/ContinuePanel"); });
            run("tap Canvas/LadderPanel/ContinuePanel");
        }
    }
}

// From the climb's end to the results panel: the high-score notice closed, the lucky wheel
// and the rating prompt declined.
inline void ToTheResults(HomeWorld& w, tw::ScriptRunner& script) {
    auto tap = [&](const std::string& path) {
        ASSERT_TRUE(script.Execute("tap " + path).ok) << path;
    };
    for (int panels = 0; panels < 8 && !w.Active("Canvas/ResultsPanel"); ++panels) {
        ASSERT_TRUE(w.world.RunUntil(
            [&] {
                return tw::AdNetwork::Showing().has_value() || w.Active("Canvas/HighScorePanel") ||
                       w.Active("Canvas/LuckyWheelPanel") || w.Active("Canvas/RatingPanel") ||
                       w.Active("Canvas/ResultsPanel");
            },
            30));
        if (tw::AdNetwork::Showing()) {
            ASSERT_TRUE(script.Execute("ad close").ok);
        } else if (w.Active("Canvas/HighScorePanel")) {
            tap("Canvas/HighScorePanel/Card/CloseButton");
        } else if (w.Active("Canvas/LuckyWheelPanel")) {
            tap("Canvas/LuckyWheelPanel/Card/NoButton");
        } else if (w.Active("Canvas/RatingPanel")) {
            tap("Canvas/RatingPanel/Card/LaterButton");
        }
        w.world.RunFor(0.5);
    }
    // The choices come once the player-level notice, which holds taps, and the reward count
    // are over.
    ASSERT_TRUE(w.world.RunUntil(
        [&] {
            auto* level = tw::FindObjectOfType<PlayerLevelManager>();
            return (!level || !level->IsAnimationPlaying) &&
                   w.Active("Canvas/ResultsPanel/Card/HomeButton") &&
                   !w.Active("Canvas/ResultsPanel/Card/SkipButton");
        },
        30));
    w.world.RunFor(1);
}
