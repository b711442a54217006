// A headless run of the game's own scenes whose cloud is a real server started for the test.
#pragma once

#include "online/CloudFetchUser.h"
#include "platform/io/AppSettings.h"
#include "scenes/HomeWorld.h"
#include "support/LocalCloud.h"

// The server outlives the game's world, whose connections it would otherwise wait out.
struct CloudServerHolder {
    explicit CloudServerHolder(bool seed) : cloud(seed) {}
    LocalCloud cloud;
};

class CloudWorld : private CloudServerHolder, public HomeWorld {
public:
    using CloudServerHolder::cloud;

    explicit CloudWorld(bool seed = true) : CloudServerHolder(seed) {
        Connect(cloud.endpoint());
        tw::CloudDatabase::SetAnswersWithinFrame(true);
    }
    ~CloudWorld() { tw::CloudDatabase::SetAnswersWithinFrame(false); }

    // Points the game at `endpoint` (empty: no cloud configured, as without network).
    void Connect(const std::string& endpoint) {
        tw::AppSettings::Set("cloud.endpoint", endpoint);
        tw::AppSettings::Set("cloud.retryDelay", "0.02");
        tw::AppSettings::Set("cloud.readRetries", "1");
        // Downloads of the whole content document from a sanitizer-built server, under load.
        tw::AppSettings::Set("cloud.requestTimeout", "120");
    }
    CloudFetchUser& Client() const { return *CloudFetchUser::Instance; }
    // Frames until every download asked for has had its main-thread step (each frame waits
    // for the cloud's answers, so the writes that follow are answered too).
    bool Settle(double seconds = 10) {
        bool done = world.RunUntil(
            [&] { return CloudFetchUser::Instance && Client().pendingDownloads() == 0; }, seconds);
        Frames(2);
        return done;
    }
    // Opens the leaderboard tab as a finger would and waits for its download.
    void OpenLeaderboard() {
        Tap(*this, "Canvas/TabBar/LeaderboardScreen");
        Settle();
        Frames(3);
    }
    // The rows of the home leaderboard, as (rank, name) pairs.
    std::vector<std::pair<std::string, std::string>> Rows() const {
        std::vector<std::pair<std::string, std::string>> rows;
        tw::GameObject* list = Object("Canvas/LeaderboardPanel/Board/List/Content");
        if (!list)
            return rows;
        for (tw::GameObject* row : list->children()) {
            if (row->destroyRequested())
                continue;
            auto text = [&](const char* part) {
                tw::GameObject* o = row->FindChild(part);
                auto* t = o ? o->GetComponent<tw::Text>() : nullptr;
                return t ? t->text : std::string();
            };
            rows.emplace_back(text("Rank"), text("Name"));
        }
        return rows;
    }
    std::string OwnRowRank() const {
        tw::GameObject* o = Object("Canvas/LeaderboardPanel/PlayerProfile/PlayerRow/Rank");
        auto* t = o ? o->GetComponent<tw::Text>() : nullptr;
        return t ? t->text : "";
    }
};
