// The home screen for benchmarks: a returning player with every level record (five levels
// open, the last of them selected), past the opening's steps, its first saves and the
// settling carousel, in a scratch data folder removed afterwards.
#pragma once

#include "BenchFolder.h"
#include "Launch.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/io/AppSettings.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"
#include "player/PlayerStat.h"
#include "player/SaveFile.h"
#include "progression/NewListLevels.h"
#include "progression/Swipe.h"

namespace bench {

class HomeScreen {
    BenchFolder scratch_{"home"};

public:
    HomeScreen() {
        tw::Paths::SetDataFolder(scratch_.path().string());
        tw::AppSettings::Reload();
        tw::PlayerPrefs::Load();
        tw::Random::InitState(7);
        PlayerStat stat;
        stat.first_load = false;
        stat.playerName = stat.genName = "Player12345";
        stat.playerCash = 5000;
        stat.playerGem = 40;
        stat.playerLevel = 2;
        stat.musicAudio = stat.gameAudio = 1;
        stat.totalLevelsUnlocked = 5;
        for (int n = 0; n < 12; ++n)
            stat.levelOptions.push_back({"Level", 1000 + n, n < 3 ? 3 : 0, 0, 500, n < 5, false});
        WritePlayerStatFile(PlayerStatFilePath(), stat);
        open_ = LaunchToHome(world, 30);
        if (open_)
            world.RunFor(6);
    }
    bool open() const { return open_; }

    // One frame of a finger that drags the carousel a panel on, lets go and waits for it to
    // settle, then drags it back: the carousel is on the move in every frame.
    void CarouselFrame() {
        Swipe* swipe = tw::FindObjectOfType<Swipe>();
        if (!swipe)
            return;
        const tw::Vec2 c = tw::Layout::WorldRect(swipe->scroll->gameObject()).Center();
        const float way = direction_ * 320.f;
        if (step_ == 0)
            tw::Input::QueuePointer({tw::PointerEvent::Down, c});
        else if (step_ <= 8)
            tw::Input::QueuePointer({tw::PointerEvent::Move, {c.x + way * step_ / 8, c.y}});
        else if (step_ == 9)
            tw::Input::QueuePointer({tw::PointerEvent::Up, {c.x + way, c.y}});
        world.Tick();
        ++step_;
        if (step_ > 12 && swipe->Settled()) {
            step_ = 0;
            direction_ = -direction_;
        }
    }

    tw::World world;

private:
    bool open_ = false;
    int step_ = 0;
    int direction_ = -1;
};

}  // namespace bench
