// The cloud database transport against the real server, and its retry rules against a peer
// that drops every connection.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/services/cloud/CloudDatabase.h"
#include "support/LocalCloud.h"

namespace {

TEST(CloudDatabase, PathsAreEscapedSegmentBySegment) {
    const struct {
        const char* path;
        const char* url;
    } kCases[] = {
        {"GameData/settings", "http://h:1/GameData/settings.json"},
        {"UserData/users/a b", "http://h:1/UserData/users/a%20b.json"},
        {"UserData/users/x?y#z", "http://h:1/UserData/users/x%3Fy%23z.json"},
        {"UserData/../GameData", "http://h:1/UserData/%2E%2E/GameData.json"},
        {"/UserData//users/", "http://h:1/UserData/users.json"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(tw::CloudDatabase::ValueUrl("http://h:1/", c.path), c.url) << c.path;
}

TEST(CloudDatabase, ARecordIsWrittenUpdatedReadAndRemovedWithItsOwnSecret) {
    LocalCloud cloud(false);
    const std::string secret = cloud.Claim("p1");
    ASSERT_FALSE(secret.empty());
    const std::string path = "UserData/users/p1";
    auto send = [&](auto f) { return cloud.Send(f, secret); };

    tw::CloudResponse put = send([&](auto& db, auto done) {
        db.SetRawJson(
            path, R"({"userId":"p1","playerName":"Ann","profileIcon":"","earnedCoins":7})", done);
    });
    EXPECT_TRUE(put.ok) << put.error;
    tw::CloudResponse patch = send([&](auto& db, auto done) {
        db.UpdateChildren(path, {{"/earnedCoins", "90"}, {"/playerName", "\"Ann B\""}}, done);
    });
    EXPECT_TRUE(patch.ok) << patch.error;
    const std::string read = cloud.Read(path);
    EXPECT_NE(read.find("\"earnedCoins\":90"), std::string::npos) << read;
    EXPECT_NE(read.find("\"playerName\":\"Ann B\""), std::string::npos) << read;

    // An update that would break the record is refused whole.
    tw::CloudResponse bad = send([&](auto& db, auto done) {
        db.UpdateChildren(path, {{"/earnedCoins", "5"}, {"/playerName", "\"a#b\""}}, done);
    });
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.status / 100, 4) << bad.status;
    EXPECT_NE(cloud.Read(path).find("\"earnedCoins\":90"), std::string::npos);

    EXPECT_TRUE(send([&](auto& db, auto done) { db.Remove(path, done); }).ok);
    EXPECT_EQ(cloud.Read(path), "null");
}

TEST(CloudDatabase, AnotherInstallationsRecordAndTheContentNeedTheirOwnCredentials) {
    LocalCloud cloud(false);
    cloud.AddPlayer("owner", "Owner", 10);
    const std::string other = cloud.Claim("other");
    const std::string record =
        R"({"userId":"owner","playerName":"Thief","profileIcon":"","earnedCoins":999})";
    tw::CloudResponse write = cloud.Send(
        [&](auto& db, auto done) { db.SetRawJson("UserData/users/owner", record, done); }, other);
    EXPECT_EQ(write.status, 403) << write.error;
    tw::CloudResponse remove =
        cloud.Send([&](auto& db, auto done) { db.Remove("UserData/users/owner", done); }, other);
    EXPECT_EQ(remove.status / 100, 4);
    tw::CloudResponse content = cloud.Send(
        [&](auto& db, auto done) { db.SetRawJson("GameData/settings", "{}", done); }, other);
    EXPECT_EQ(content.status / 100, 4);
    EXPECT_NE(cloud.Read("UserData/users/owner").find("\"Owner\""), std::string::npos);
    // A second claim of a claimed id is refused.
    EXPECT_TRUE(cloud.Claim("owner").empty());
}

TEST(CloudDatabase, CompletionsRunOnTheDatabasesOwnThreadInTheOrderAsked) {
    LocalCloud cloud(false);
    tw::CloudDatabase db(cloud.Options());
    std::promise<void> finished;
    std::vector<std::thread::id> threads;
    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        db.Read("UserData/users", [&, i](const tw::CloudResponse& r) {
            EXPECT_TRUE(r.ok);
            threads.push_back(std::this_thread::get_id());
            order.push_back(i);
            if (i == 2)
                finished.set_value();
        });
    finished.get_future().wait();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (auto id : threads)
        EXPECT_NE(id, std::this_thread::get_id());
}

// A peer on a loopback port that takes connections and answers none of them: it closes each
// at once, or keeps it open without a word.
class SilentPeer {
public:
    explicit SilentPeer(bool hang) : hang_(hang) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] {
            for (;;) {
                int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0 || stop_)
                    break;
                ++accepted;
                if (hang_)
                    held_.push_back(c);
                else
                    ::close(c);
            }
        });
    }
    ~SilentPeer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
        for (int c : held_)
            ::close(c);
    }
    tw::CloudAppOptions Options() const {
        tw::CloudAppOptions o;
        o.databaseUrl = "http://127.0.0.1:" + std::to_string(port_);
        o.readRetries = 2;
        o.retryDelay = 0.01;
        o.requestTimeout = 0.5;
        return o;
    }
    std::atomic<int> accepted{0};

private:
    bool hang_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::vector<int> held_;
    std::thread thread_;
};

tw::CloudResponse Wait(tw::CloudDatabase& db,
                       const std::function<void(tw::CloudDatabase&, tw::CloudDatabase::Done)>& f) {
    std::promise<tw::CloudResponse> answer;
    f(db, [&](const tw::CloudResponse& r) { answer.set_value(r); });
    return answer.get_future().get();
}

TEST(CloudDatabase, AReadIsTriedAgainAfterADroppedConnectionAndAWriteIsNot) {
    SilentPeer peer(false);
    {
        tw::CloudDatabase db(peer.Options());
        tw::CloudResponse read = Wait(db, [](auto& d, auto done) { d.Read("a", done); });
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.status, 0);
        EXPECT_EQ(peer.accepted.load(), 3);  // the first try and two retries
    }
    const int before = peer.accepted.load();
    for (auto write : std::vector<std::function<void(tw::CloudDatabase&, tw::CloudDatabase::Done)>>{
             [](auto&d, auto done) { d.SetRawJson("a", "1", done); },
             [](auto&d, auto done) {
                 d.UpdateChildren("a", {{"b", "1"}}, done);
             },
             [](auto&d, auto done) { d.Remove("a", done); },
             [](auto&d, auto done) { d.ClaimPlayer("a", done); }}) {
        tw::CloudDatabase db(peer.Options());
        EXPECT_FALSE(Wait(db, write).ok);
    }
    EXPECT_EQ(peer.accepted.load() - before, 4);  // each write sent once
}

TEST(CloudDatabase, ARequestThatGetsNoAnswerEndsAtItsTimeoutAndTeardownDoesNotWait) {
    SilentPeer peer(true);
    tw::CloudAppOptions options = peer.Options();
    options.readRetries = 0;
    auto start = std::chrono::steady_clock::now();
    {
        tw::CloudDatabase db(options);
        tw::CloudResponse r = Wait(db, [](auto& d, auto done) { d.Read("a", done); });
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("imeout"), std::string::npos) << r.error;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

    // A database torn down with a request in flight ends it instead of waiting it out.
    options.requestTimeout = 30;
    start = std::chrono::steady_clock::now();
    {
        tw::CloudDatabase db(options);
        db.Read("a", [](const tw::CloudResponse&) { ADD_FAILURE() << "abandoned"; });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

}  // namespace
