// A real cloud database server for a test: tarnwick-cloud on a loopback port of its own, with
// its SQLite file in a fresh folder, seeded and stopped with the object. Small synchronous
// helpers write and read the tree through the game's own transport.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <functional>
#include <map>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "platform/json/Node.h"
#include "platform/services/cloud/CloudDatabase.h"

extern char** environ;

class LocalCloud {
public:
    static constexpr const char* kAdminKey = "test-administrator-key";

    // `seed`: the game's content and a first player record are stored first.
    explicit LocalCloud(bool seed = true) {
        static int counter = 0;
        dir_ = (std::filesystem::temp_directory_path() /
                ("tarnwick-cloud-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                   .string();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        int out[2];
        if (::pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (dir_ + "/server.log").c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        std::vector<std::string> args = {TARNWICK_CLOUD_BINARY, "serve", "--data-dir", dir_,
                                         "--port", "0", "--threads", "8"};
        if (seed)
            args.push_back("--seed");
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {std::string("TARNWICK_CLOUD_ADMIN_KEY=") + kAdminKey};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("TARNWICK_CLOUD_", 0) != 0)
                env.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // "tarnwick-cloud: listening on 127.0.0.1:<port> (...)"
        FILE* in = ::fdopen(out[0], "r");
        char line[512];
        if (pid_ > 0 && in && std::fgets(line, sizeof line, in)) {
            std::string text = line;
            size_t colon = text.find(':', text.find("listening on"));
            if (colon != std::string::npos)
                port_ = std::atoi(text.c_str() + colon + 1);
        }
        if (in)
            std::fclose(in);
        EXPECT_GT(port_, 0) << "the cloud server did not start; see " << dir_ << "/server.log";
    }
    ~LocalCloud() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    LocalCloud(const LocalCloud&) = delete;
    LocalCloud& operator=(const LocalCloud&) = delete;

    std::string endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

    // --- synchronous requests through the game's transport -------------------------------
    tw::CloudAppOptions Options() const {
        tw::CloudAppOptions o;
        o.databaseUrl = endpoint();
        o.retryDelay = 0.05;
        return o;
    }
    tw::CloudResponse Send(const std::function<void(tw::CloudDatabase&, tw::CloudDatabase::Done)>& f,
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
        const std::string record = "{\"userId\":\"" + id + "\",\"playerName\":\"" + name +
                                   "\",\"profileIcon\":\"\",\"earnedCoins\":" +
                                   std::to_string(coins) + "}";
        PutAs(id, "UserData/users/" + id, record);
    }
    // Writes a raw value under a player's record with that player's secret.
    tw::CloudResponse PutAs(const std::string& id, const std::string& path,
                            const std::string& json) const {
        std::string secret = secrets_.count(id) ? secrets_.at(id) : (secrets_[id] = Claim(id));
        return Send([&](auto& db, auto done) { db.SetRawJson(path, json, done); }, secret);
    }
    tw::CloudResponse AdminPut(const std::string& path, const std::string& json) const {
        return Send([&](auto& db, auto done) { db.SetRawJson(path, json, done); }, kAdminKey);
    }
    tw::CloudResponse AdminRemove(const std::string& path) const {
        return Send([&](auto& db, auto done) { db.Remove(path, done); }, kAdminKey);
    }

private:
    std::string dir_;
    pid_t pid_ = -1;
    int port_ = 0;
    mutable std::map<std::string, std::string> secrets_;
};
