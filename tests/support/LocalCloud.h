// The cloud server of a game test: a real server (see CloudServer.h) with small synchronous
// helpers that write and read its tree through the game's own transport.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <map>
#include <string>

#include "platform/json/Node.h"
#include "platform/services/cloud/CloudDatabase.h"
#include "support/CloudServer.h"

class LocalCloud {
public:
    // `seed`: the game's content and a first player record are stored first.
    explicit LocalCloud(bool seed = true) : server_(Options(seed)) {
        EXPECT_TRUE(server_.running()) << server_.log();
    }

    std::string endpoint() const { return server_.url(); }
    test::CloudServer& server() { return server_; }

    // --- synchronous requests through the game's transport -------------------------------
    tw::CloudAppOptions Options() const {
        tw::CloudAppOptions o;
        o.databaseUrl = endpoint();
        o.retryDelay = 0.05;
        // The whole content document crosses a server built with the sanitizers, on a machine
        // that may be running many tests at once.
        o.requestTimeout = 120;
        return o;
    }
    tw::CloudResponse Send(
        const std::function<void(tw::CloudDatabase&, tw::CloudDatabase::Done)>& f,
        const std::string& credential = "") const {
        tw::CloudDatabase db(Options());
        db.SetCredential(credential);
        std::promise<tw::CloudResponse> answer;
        f(db, [&](const tw::CloudResponse& r) { answer.set_value(r); });
        return answer.get_future().get();
    }
    std::string Read(const std::string& path) const {
        return Send([&](auto& db, auto done) { db.Read(path, done); }).body;
    }
    // Claims `id` and returns its secret.
    std::string Claim(const std::string& id) const {
        tw::CloudResponse r = Send([&](auto& db, auto done) { db.ClaimPlayer(id, done); });
        tw::json::Document doc;
        std::string secret;
        if (doc.Parse(r.body))
            doc.root().ForEachMember([&](std::string_view k, tw::json::Node v) {
                if (k == "secret")
                    secret = std::string(v.GetString());
            });
        return secret;
    }
    // Stores a complete player record under its own claimed id.
    void AddPlayer(const std::string& id, const std::string& name, int coins) const {
        const std::string record =
            "{\"userId\":\"" + id + "\",\"playerName\":\"" + name +
            "\",\"profileIcon\":\"\",\"earnedCoins\":" + std::to_string(coins) + "}";
        PutAs(id, "UserData/users/" + id, record);
    }
    // Writes a raw value under a player's record with that player's secret.
    tw::CloudResponse PutAs(const std::string& id, const std::string& path,
                            const std::string& json) const {
        std::string secret = secrets_.count(id) ? secrets_.at(id) : (secrets_[id] = Claim(id));
        return Send([&](auto& db, auto done) { db.SetRawJson(path, json, done); }, secret);
    }
    tw::CloudResponse AdminPut(const std::string& path, const std::string& json) const {
        return Send([&](auto& db, auto done) { db.SetRawJson(path, json, done); },
                    server_.adminKey());
    }
    tw::CloudResponse AdminRemove(const std::string& path) const {
        return Send([&](auto& db, auto done) { db.Remove(path, done); }, server_.adminKey());
    }

private:
    static test::CloudServerOptions Options(bool seed) {
        test::CloudServerOptions o;
        o.seed = seed;
        return o;
    }
    test::CloudServer server_;
    mutable std::map<std::string, std::string> secrets_;
};
