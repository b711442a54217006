// What the stores promise: an acknowledged write survives a kill -9, two servers on one
// PostgreSQL see each other's writes at once, and seeding leaves a usable database.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "platform/io/Files.h"
#include "server/CloudClient.h"
#include "support/CloudServer.h"

namespace test {
namespace {

// Three rounds run against one server, so the later kills hit a store that has already come back
// from a restart. In each round a second thread writes numbered records while this thread waits
// for enough acknowledgements, kills the server, starts it again and looks for the acknowledged
// records in that round's own folder.
TEST(CloudStoreTest, AKillNineLosesNoAcknowledgedWrite) {
    CloudServer server;
    ASSERT_TRUE(server.running()) << server.log();
    for (int round = 0; round < 3; ++round) {
        std::atomic<int> acknowledged{-1};
        // Without writerEnded, a write that fails early would leave the waiting loop below
        // spinning forever, since acknowledged would stop growing.
        std::atomic<bool> stop{false}, writerEnded{false};
        const std::string base = "/GameData/round" + std::to_string(round);
        std::thread writer([&] {
            httplib::Client client(server.host(), server.port());
            client.set_default_headers({{"Authorization", "Bearer " + server.adminKey()}});
            for (int i = 0; !stop; ++i) {
                auto res = client.Put(base + "/w" + std::to_string(i) + ".json", std::to_string(i),
                                      "application/json");
                if (!res || res->status != 200)
                    break;
                // Stored after the 200 has arrived, so this is the highest index the server has
                // confirmed. A write in flight at the kill is not counted, and the test accepts it
                // either kept or lost.
                acknowledged = i;
            }
            writerEnded = true;
        });
        // The kill comes once the acknowledged index reaches 20, 30 or 40 in rounds 0, 1 and 2.
        // Indexes start at 0, so at least 21, 31 or 41 writes are confirmed by then.
        while (acknowledged < 20 + 10 * round && !writerEnded)
            std::this_thread::yield();
        if (writerEnded) {
            // FAIL returns from the test, and destroying a std::thread that has not been joined
            // ends the whole process, so the join has to come first.
            writer.join();
            FAIL() << "a write failed before the kill: " << server.log();
        }
        // The order matters: the kill lands while the writer is still sending, and stop is raised
        // afterwards. The join then comes before the restart, so the writer cannot reach the new
        // process and acknowledged no longer changes when the check reads it.
        server.Kill();
        stop = true;
        writer.join();
        ASSERT_TRUE(server.Start()) << server.log();
        Answer all = Send(server.host(), server.port(), "GET", base + ".json");
        tw::json::Document doc;
        ASSERT_TRUE(doc.Parse(all.body)) << all.body;
        for (int i = 0; i <= acknowledged; ++i) {
            bool found = false;
            // Key and value must both match, so a record kept under the right name with another
            // round's or index's number counts as lost.
            for (auto m = doc.root().Members(); !m.done(); m.next())
                found |= m.key() == "w" + std::to_string(i) && m.value().GetInt() == i;
            EXPECT_TRUE(found) << "acknowledged write " << i << " of round " << round << " lost";
        }
    }
}

// The two servers swap roles on each pass, so both are tested as the writer and as the reader of
// the other's value.
TEST(CloudStoreTest, TwoServersOnOnePostgresSeeEachOthersWritesAtOnce) {
    PostgresCluster cluster;
    ASSERT_TRUE(cluster.running()) << cluster.error();
    CloudServerOptions options;
    options.postgres = cluster.url();
    CloudServer a(options), b(options);
    ASSERT_TRUE(a.running()) << a.log();
    ASSERT_TRUE(b.running()) << b.log();
    // Each read may be answered from a server's cache; it must never be stale.
    for (int i = 0; i < 20; ++i) {
        CloudServer& writer = i % 2 ? a : b;
        CloudServer& reader = i % 2 ? b : a;
        // This read gives the reader a chance to cache the old value before the other server
        // changes it. On pass 0 nothing is stored and the answer is null; on pass 5 it is 4.
        EXPECT_EQ(Send(reader.host(), reader.port(), "GET", "/GameData/n.json").body,
                  i ? std::to_string(i - 1) : "null");
        ASSERT_EQ(Send(writer.host(), writer.port(), "PUT", "/GameData/n.json", std::to_string(i),
                       writer.adminKey())
                      .status,
                  200);
        // There is no wait after the write: on pass 5 the reader that has just answered 4 must now
        // answer 5.
        EXPECT_EQ(Send(reader.host(), reader.port(), "GET", "/GameData/n.json").body,
                  std::to_string(i));
    }
    // A player claimed through one server writes its record through the other.
    Answer claim = Send(a.host(), a.port(), "POST", "/.auth/claim", R"({"userId":"both"})");
    ASSERT_EQ(claim.status, 200);
    tw::json::Document doc;
    ASSERT_TRUE(doc.Parse(claim.body));
    // The first member merely gives the string a starting value; the loop replaces it with the one
    // under "secret", wherever that stands in the answer.
    std::string secret(doc.root().Members().value().GetString());
    for (auto m = doc.root().Members(); !m.done(); m.next())
        if (m.key() == "secret")
            secret = m.value().GetString();
    // A second claim of the same id is refused by the server that did not grant the first, so
    // claims are shared as well as data.
    EXPECT_EQ(Send(b.host(), b.port(), "POST", "/.auth/claim", R"({"userId":"both"})").status, 403);
    EXPECT_EQ(Send(b.host(), b.port(), "PUT", "/UserData/users/both.json",
                   R"({"userId":"both","playerName":"B","profileIcon":"","earnedCoins":3})", secret)
                  .status,
              200);
    EXPECT_EQ(Send(a.host(), a.port(), "GET", "/UserData/users/both/earnedCoins.json").body, "3");
}

// The cluster is held by pointer so that it can be destroyed halfway through while the server
// process lives on.
TEST(CloudStoreTest, ALostDatabaseGivesStorageErrorsAndTheServerKeepsServing) {
    auto cluster = std::make_unique<PostgresCluster>();
    ASSERT_TRUE(cluster->running()) << cluster->error();
    CloudServerOptions options;
    options.postgres = cluster->url();
    CloudServer server(options);
    ASSERT_TRUE(server.running()) << server.log();
    // A write that succeeds first shows that the storage worked, so the errors below come from
    // losing it.
    ASSERT_EQ(Send(server.host(), server.port(), "PUT", "/GameData/a.json", "1", server.adminKey())
                  .status,
              200);
    cluster.reset();
    // The GET must fail too, although this server stored that very path a moment ago: a remembered
    // value is no substitute for the database.
    for (const char* method : {"PUT", "GET"}) {
        Answer a =
            Send(server.host(), server.port(), method, "/GameData/a.json", "2", server.adminKey());
        EXPECT_EQ(a.status, 500) << method;
        EXPECT_NE(a.body.find("\"error\""), std::string::npos) << a.body;
    }
    // A path outside the stores still gets its ordinary 404, which shows that the process is
    // answering and not failing each request.
    EXPECT_EQ(Send(server.host(), server.port(), "GET", "/elsewhere").status, 404);
    EXPECT_NE(server.log().find("storage failure"), std::string::npos);
}

TEST(CloudStoreTest, SeedingStoresTheContentAndAReachableFirstPlayer) {
    TempFolder data("seed");
    std::string output;
    ASSERT_EQ(RunCloudCommand({"seed", "--data-dir", data.path()}, &output), 0) << output;
    // Seeding again only fills what is missing.
    ASSERT_EQ(RunCloudCommand({"seed", "--data-dir", data.path(), "--if-empty"}, &output), 0)
        << output;
    EXPECT_NE(output.find("nothing to seed"), std::string::npos) << output;

    CloudServerOptions options;
    options.dataDir = data.path();
    CloudServer server(options);
    ASSERT_TRUE(server.running()) << server.log();
    auto content = tw::Files::Read(std::string(TARNWICK_ASSET_DIR) + "/content/gameData.json");
    ASSERT_TRUE(content);
    // The content as it is, but its version as the text the game's version check reads.
    const std::string number = "\"version\":1.0";
    // The search starts at "settings" so that a version field standing earlier in the file is not
    // the one replaced. If either text is absent, the result is npos and the next check stops the
    // test.
    size_t at = content->find(number, content->find("\"settings\""));
    ASSERT_NE(at, std::string::npos);
    content->replace(at, number.size(), "\"version\":\"content/1.0\"");
    Answer stored = Send(server.host(), server.port(), "GET", "/GameData.json");
    EXPECT_TRUE(SameJson(stored.body, *content));
    EXPECT_EQ(Send(server.host(), server.port(), "GET", "/GameData/settings/version.json").body,
              "\"content/1.0\"");

    Answer users = Send(server.host(), server.port(), "GET", "/UserData/users.json");
    tw::json::Document doc;
    ASSERT_TRUE(doc.Parse(users.body)) << users.body;
    ASSERT_EQ(doc.root().Size(), 1u) << users.body;
    auto first = doc.root().Members();
    // The starting value of -1 survives if the player has no earnedCoins, and then fails the lower
    // bound below.
    int64_t coins = -1;
    for (auto m = first.value().Members(); !m.done(); m.next())
        if (m.key() == "earnedCoins")
            coins = m.value().GetInt();
    EXPECT_GT(coins, 0);  // a lowest score of 0 would leave nothing to estimate a rank from
    EXPECT_LE(coins, 1000);
    // Nobody can take the first player over.
    EXPECT_EQ(Send(server.host(), server.port(), "POST", "/.auth/claim",
                   "{\"userId\":\"" + std::string(first.key()) + "\"}")
                  .status,
              403);

    // A seed run while the server serves is seen by its next read.
    ASSERT_EQ(
        RunCloudCommand({"seed", "--data-dir", data.path(), "--content", "/dev/null"}, &output), 1);
    // The seed from an empty file above exits with 1. This one has valid content and no
    // --if-empty, so it goes through although the store is already filled.
    TempFolder other("content");
    ASSERT_TRUE(
        tw::Files::WriteAtomic(other.path() + "/c.json", R"({"settings":{"version":"x/9"}})"));
    ASSERT_EQ(
        RunCloudCommand({"seed", "--data-dir", data.path(), "--content", other.path() + "/c.json"},
                        &output),
        0)
        << output;
    EXPECT_EQ(Send(server.host(), server.port(), "GET", "/GameData/settings/version.json").body,
              "\"x/9\"");
}

// The ids p0 to p60 are all different, so no claim is refused for being taken already. The limit
// is counted per minute, so the loop relies on finishing its 61 requests within one.
TEST(CloudStoreTest, ClaimsFromOneAddressAreLimitedPerMinute) {
    CloudServer server;
    ASSERT_TRUE(server.running()) << server.log();
    int accepted = 0, limited = 0;
    for (int i = 0; i < 61; ++i) {
        Answer a = Send(server.host(), server.port(), "POST", "/.auth/claim",
                        "{\"userId\":\"p" + std::to_string(i) + "\"}");
        accepted += a.status == 200;
        limited += a.status == 429;
    }
    // 60 and 1 add up to the 61 requests, which leaves no room for a third kind of answer.
    EXPECT_EQ(accepted, 60);
    EXPECT_EQ(limited, 1);
}

}  // namespace
}  // namespace test
