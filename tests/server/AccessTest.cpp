// Who may write where: the administrator key for the content, a claimed secret for a
// player's own record, and only records of the right shape.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "server/CloudBackends.h"

namespace test {
namespace {

using AccessTest = CloudBackendTest;

std::string Record(const std::string& id, const std::string& name, const std::string& coins,
                   const std::string& icon = "") {
    return R"({"userId":")" + id + R"(","playerName":")" + name + R"(","profileIcon":")" + icon +
           R"(","earnedCoins":)" + coins + "}";
}

TEST_P(AccessTest, ContentIsWrittenOnlyWithTheAdministratorKey) {
    std::string player = Claim("p1");
    ASSERT_FALSE(player.empty());
    EXPECT_EQ(Call("PUT", "/GameData/settings.json", "{}").status, 401);
    EXPECT_EQ(Call("PUT", "/GameData/settings.json", "{}", "not-a-key").status, 401);
    EXPECT_EQ(Call("PUT", "/GameData/settings.json", "{}", player).status, 403);
    EXPECT_EQ(Call("PATCH", "/GameData.json", R"({"x":1})", player).status, 403);
    EXPECT_EQ(Call("DELETE", "/GameData.json", "", player).status, 403);
    EXPECT_EQ(Call("PUT", "/UserData.json", "{}", player).status, 403);
    EXPECT_EQ(Call("GET", "/GameData.json").body, "null");
    // Reads outside GameData and UserData/users are the administrator's.
    EXPECT_EQ(Call("GET", "/.json").status, 401);
    EXPECT_EQ(Call("GET", "/.json", "", player).status, 403);

    EXPECT_EQ(Admin("PUT", "/GameData/questions/statements.json", R"({"items":[]})").status, 200);
    EXPECT_EQ(Call("GET", "/GameData/questions/statements.json").body, R"({"items":[]})");
    EXPECT_EQ(Admin("GET", "/.json").status, 200);
}

TEST_P(AccessTest, OnlyAPlayersOwnSecretWritesItsRecord) {
    std::string mine = Claim("me"), theirs = Claim("them");
    ASSERT_FALSE(mine.empty());
    ASSERT_FALSE(theirs.empty());
    EXPECT_EQ(Call("POST", "/.auth/claim", R"({"userId":"me"})").status, 403);
    EXPECT_EQ(Call("POST", "/.auth/claim", R"({"userId":"a#b"})").status, 400);

    ASSERT_EQ(Call("PUT", "/UserData/users/them.json", Record("them", "Them", "50"), theirs).status,
              200);
    EXPECT_EQ(Call("PUT", "/UserData/users/me.json", Record("me", "Me", "10")).status, 401);
    EXPECT_EQ(Call("PUT", "/UserData/users/me.json", Record("me", "Me", "10"), mine).status, 200);
    EXPECT_EQ(Call("PATCH", "/UserData/users/me.json", R"({"/earnedCoins":11})", mine).status, 200);

    // Another installation's record can be neither written nor removed.
    EXPECT_EQ(Call("PUT", "/UserData/users/them.json", Record("them", "X", "1"), mine).status, 403);
    EXPECT_EQ(Call("PATCH", "/UserData/users/them/earnedCoins.json", "1", mine).status, 403);
    EXPECT_EQ(Call("PATCH", "/UserData/users.json", R"({"them/earnedCoins":1})", mine).status, 403);
    EXPECT_EQ(Call("DELETE", "/UserData/users/them.json", "", mine).status, 403);
    EXPECT_EQ(Call("DELETE", "/UserData/users.json", "", mine).status, 403);
    // A record of an id nobody claimed is not theirs to make either.
    EXPECT_EQ(Call("PUT", "/UserData/users/free.json", Record("free", "F", "1"), mine).status, 403);

    EXPECT_TRUE(SameJson(
        Call("GET", "/UserData/users.json").body,
        "{\"them\":" + Record("them", "Them", "50") + ",\"me\":" + Record("me", "Me", "11") + "}"));
    EXPECT_EQ(Call("DELETE", "/UserData/users/me.json", "", mine).status, 200);
    EXPECT_EQ(Call("GET", "/UserData/users/me.json").body, "null");
}

TEST_P(AccessTest, AMalformedRecordIsRefusedAndTheStoredOneKept) {
    std::string secret = Claim("u1");
    const std::string good = Record("u1", "Good", "7");
    ASSERT_EQ(Call("PUT", "/UserData/users/u1.json", good, secret).status, 200);
    const std::string name32(32, 'n'), wide32 = [] {
        std::string s;
        for (int i = 0; i < 32; ++i)
            s += "\u00e9";
        return s;
    }();
    struct Case {
        const char* what;
        std::string method, body;
    } refused[] = {
        {"a missing key", "PUT", R"({"userId":"u1","playerName":"A","earnedCoins":1})"},
        {"an extra key", "PUT",
         R"({"userId":"u1","playerName":"A","profileIcon":"",)"
         R"("earnedCoins":1,"admin":true})"},
        {"another userId", "PUT", Record("u2", "A", "1")},
        {"an empty name", "PUT", Record("u1", "", "1")},
        {"a name of 33 characters", "PUT", Record("u1", name32 + "n", "1")},
        {"a name with #", "PUT", Record("u1", "a#b", "1")},
        {"negative coins", "PUT", Record("u1", "A", "-1")},
        {"coins of 2^31", "PUT", Record("u1", "A", "2147483648")},
        {"fractional coins", "PUT", Record("u1", "A", "1.5")},
        {"coins as text", "PUT", Record("u1", "A", "\"5\"")},
        {"an icon of 65 characters", "PUT", Record("u1", "A", "1", std::string(65, 'm'))},
        {"a record that is not an object", "PUT", "5"},
        {"a patch that breaks the name", "PATCH", R"({"/playerName":""})"},
        {"a patch that adds a key", "PATCH", R"({"/extra":1})"},
        {"a patch that removes a key", "PATCH", R"({"/profileIcon":null})"},
    };
    for (const Case& c : refused)
        EXPECT_EQ(Call(c.method, "/UserData/users/u1.json", c.body, secret).status, 400) << c.what;
    EXPECT_TRUE(SameJson(Call("GET", "/UserData/users/u1.json").body, good));

    for (const std::string& ok :
         {Record("u1", wide32, "2147483647", std::string(64, 'm')), Record("u1", "A", "0")})
        EXPECT_EQ(Call("PUT", "/UserData/users/u1.json", ok, secret).status, 200) << ok;
}

TEST_P(AccessTest, RefusalsAreLoggedWithoutSecretsAndSecretsAreStoredHashed) {
    std::string secret = Claim("logme");
    Call("PUT", "/UserData/users/logme.json", Record("logme", "L", "1"), secret);
    Call("PUT", "/GameData/x.json", "1", secret);
    Call("PUT", "/GameData/x.json", "1", "wrong-key");
    server->Stop();
    std::string log = server->log();
    EXPECT_NE(log.find("refused 403 PUT \"/GameData/x.json\" from 127.0.0.1"), std::string::npos)
        << log;
    EXPECT_NE(log.find("refused 401 PUT \"/GameData/x.json\" from 127.0.0.1: unknown credential"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find(secret), std::string::npos);
    EXPECT_EQ(log.find(server->adminKey()), std::string::npos);
    EXPECT_EQ(log.find("wrong-key"), std::string::npos);
    if (GetParam() == "sqlite") {
        for (const char* file : {"/cloud.sqlite", "/cloud.sqlite-wal"}) {
            std::ifstream in(server->dataDir() + file, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            EXPECT_EQ(bytes.str().find(secret), std::string::npos) << file;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, AccessTest, ::testing::Values("sqlite", "postgres"), BackendName);

}  // namespace
}  // namespace test
