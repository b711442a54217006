// A headless world for component tests: a fresh temporary data folder, cleared preferences,
// storage notices, settings, analytics and ad network, a seeded generator and the event system
// installed.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/io/AppSettings.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Storage.h"
#include "platform/services/Analytics.h"
#include "platform/services/Network.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/ui/EventSystem.h"

class TestWorld {
public:
    explicit TestWorld(uint64_t seed = 1) {
        static int counter = 0;
        dataDir =
            (std::filesystem::temp_directory_path() /
             ("tarnwick-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                .string();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        tw::Paths::SetDataFolder(dataDir);
        tw::AppSettings::Reload();
        tw::PlayerPrefs::Load();
        tw::Analytics::Reset();
        tw::Network::ForceReachable(std::nullopt);
        tw::AdNetwork::Reset();
        tw::Random::ClearFeed();
        tw::Random::InitState(seed);
        tw::Debug::Clear();
        tw::Storage::Reset();
        tw::EventSystem::Install(world);
    }
    ~TestWorld() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    std::string Path(const std::string& file) const { return dataDir + "/" + file; }

    std::string dataDir;
    tw::World world;
};
