// Many clients at once on one server: reads answered from the cache, writes, claims and
// conditional updates interleave without a data race in the server (this test also runs
// against a server built with ThreadSanitizer, whose reports land in the server's log).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "server/CloudClient.h"
#include "support/CloudServer.h"

namespace test {
namespace {

TEST(ServerThreadTest, ConcurrentReadsWritesAndClaimsKeepTheServerWhole) {
    CloudServer server;
    ASSERT_TRUE(server.running()) << server.log();
    std::atomic<int> failures{0};
    std::vector<std::thread> clients;
    for (int t = 0; t < 8; ++t)
        clients.emplace_back([&, t] {
            const std::string id = "t" + std::to_string(t);
            Answer claim = Send(server.host(), server.port(), "POST", "/.auth/claim",
                                "{\"userId\":\"" + id + "\"}");
            tw::json::Document doc;
            std::string secret;
            if (claim.status == 200 && doc.Parse(claim.body))
                for (auto m = doc.root().Members(); !m.done(); m.next())
                    if (m.key() == "secret")
                        secret = m.value().GetString();
            for (int i = 0; i < 25; ++i) {
                std::string record = R"({"userId":")" + id +
                                     R"(","playerName":"T","profileIcon":"",)"
                                     R"("earnedCoins":)" +
                                     std::to_string(i) + "}";
                int put = Send(server.host(), server.port(), "PUT",
                               "/UserData/users/" + id + ".json", record, secret)
                              .status;
                int patch = Send(server.host(), server.port(), "PATCH", "/GameData.json",
                                 "{\"n" + id + "\":" + std::to_string(i) + "}", server.adminKey())
                                .status;
                int read = Send(server.host(), server.port(), "GET", "/UserData/users.json").status;
                if (put != 200 || patch != 200 || read != 200)
                    ++failures;
            }
        });
    for (auto& c : clients)
        c.join();
    EXPECT_EQ(failures, 0);
    Answer users = Send(server.host(), server.port(), "GET", "/UserData/users.json?shallow=true");
    tw::json::Document doc;
    ASSERT_TRUE(doc.Parse(users.body)) << users.body;
    EXPECT_EQ(doc.root().Size(), 8u);
    server.Stop();
    EXPECT_EQ(server.log().find("ThreadSanitizer"), std::string::npos) << server.log();
}

}  // namespace
}  // namespace test
