// The cloud server's protocol on both stores: reads give back what was written, writes are
// whole or not at all, and every refusal is a JSON error that changes nothing.
#include <gtest/gtest.h>
#include <zlib.h>

#include <sstream>
#include <thread>
#include <vector>

#include "server/CloudBackends.h"
#include "support/RunGame.h"

namespace test {
namespace {

std::string Gunzip(const std::string& packed) {
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK)
        return {};
    std::string out;
    char buf[16384];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buf, sizeof buf - z.avail_out);
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string("(not gzip)");
}

using ProtocolTest = CloudBackendTest;

TEST_P(ProtocolTest, ReadingASubtreeGivesBackExactlyWhatWasWritten) {
    // Twelve elements, so that element 10 must come after element 9, not after element 1.
    const std::string value = R"({"a":[0,1,2,3,4,5,6,7,8,9,10,{"x":[true,false,null,[]]}],)"
                              R"("big":9007199254740993,"exact":9007199254740992,"f":-1.5,)"
                              R"("nested":{"deep":{"s":"caf\u00e9 \"q\" \\ \u0001"}},)"
                              R"("empty":{},"text":"\u0645\u0631\u062d\u0628\u0627"})";
    Answer put = Admin("PUT", "/GameData/doc.json", value);
    ASSERT_EQ(put.status, 200) << put.body;
    EXPECT_TRUE(SameJson(put.body, value)) << put.body;

    Answer got = Call("GET", "/GameData/doc.json");
    ASSERT_EQ(got.status, 200);
    EXPECT_TRUE(SameJson(got.body, value)) << got.body;
    EXPECT_EQ(got.etag, put.etag);
    EXPECT_TRUE(SameJson(Call("GET", "/GameData/doc/a/11/x.json").body, "[true,false,null,[]]"));
    EXPECT_EQ(Call("GET", "/GameData/doc/exact.json").body, "9007199254740992");
    EXPECT_TRUE(SameJson(Call("GET", "/GameData/doc.json?shallow=true").body,
                         R"({"a":true,"big":true,"exact":true,"f":true,"nested":true,)"
                         R"("empty":true,"text":true})"));
    EXPECT_EQ(Call("GET", "/GameData/missing/path.json").body, "null");
}

TEST_P(ProtocolTest, WritesReplaceMergeAndRemove) {
    ASSERT_EQ(Admin("PUT", "/GameData/t.json", R"({"a":1,"b":{"c":2,"d":3}})").status, 200);
    Answer patch = Admin("PATCH", "/GameData/t.json", R"({"b/c":20,"/e":"x","a":null})");
    ASSERT_EQ(patch.status, 200) << patch.body;
    EXPECT_TRUE(SameJson(patch.body, R"({"b/c":20,"/e":"x","a":null})"));
    EXPECT_TRUE(SameJson(Call("GET", "/GameData/t.json").body, R"({"b":{"c":20,"d":3},"e":"x"})"));

    // A value over a plain value makes it an object; null removes.
    ASSERT_EQ(Admin("PUT", "/GameData/t/e/f.json", "1").status, 200);
    ASSERT_EQ(Admin("PUT", "/GameData/t/b.json", "null").status, 200);
    EXPECT_TRUE(SameJson(Call("GET", "/GameData/t.json").body, R"({"e":{"f":1}})"));

    Answer removed = Admin("DELETE", "/GameData/t.json");
    EXPECT_EQ(removed.status, 200);
    EXPECT_EQ(removed.body, "null");
    EXPECT_EQ(Call("GET", "/GameData/t.json").body, "null");

    Answer silent = Admin("PUT", "/GameData/s.json?print=silent", "5");
    EXPECT_EQ(silent.status, 204);
    EXPECT_EQ(silent.body, "");
    EXPECT_EQ(Call("GET", "/GameData/s.json").body, "5");
}

TEST_P(ProtocolTest, AConditionalWriteFailsWhenTheValueChanged) {
    ASSERT_EQ(Admin("PUT", "/GameData/v.json", R"({"n":1})").status, 200);
    std::string tag = Call("GET", "/GameData/v.json").etag;
    ASSERT_FALSE(tag.empty());

    Answer first =
        Call("PUT", "/GameData/v.json", R"({"n":2})", server->adminKey(), {{"If-Match", tag}});
    EXPECT_EQ(first.status, 200);
    // A second writer still holding the old tag loses, and is shown the current value.
    Answer second =
        Call("PATCH", "/GameData/v.json", R"({"n":3})", server->adminKey(), {{"If-Match", tag}});
    EXPECT_EQ(second.status, 412);
    EXPECT_TRUE(SameJson(second.body, R"({"n":2})"));
    EXPECT_EQ(second.etag, Call("GET", "/GameData/v.json").etag);
    EXPECT_TRUE(SameJson(Call("GET", "/GameData/v.json").body, R"({"n":2})"));
    // The tag of an absent value lets a write create it only while it is absent.
    std::string absent = Call("GET", "/GameData/w.json").etag;
    EXPECT_EQ(
        Call("PUT", "/GameData/w.json", "1", server->adminKey(), {{"If-Match", absent}}).status,
        200);
    EXPECT_EQ(
        Call("PUT", "/GameData/w.json", "2", server->adminKey(), {{"If-Match", absent}}).status,
        412);
}

TEST_P(ProtocolTest, ConcurrentConditionalUpdatesLoseNoIncrement) {
    ASSERT_EQ(Admin("PUT", "/GameData/counter.json", "0").status, 200);
    constexpr int kThreads = 6, kEach = 8;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int done = 0; done < kEach;) {
                Answer now = Call("GET", "/GameData/counter.json");
                std::string next = std::to_string(std::stoi(now.body) + 1);
                Answer put = Call("PUT", "/GameData/counter.json", next, server->adminKey(),
                                  {{"If-Match", now.etag}});
                if (put.status == 200)
                    ++done;
                else if (put.status != 412)
                    return;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(Call("GET", "/GameData/counter.json").body, std::to_string(kThreads * kEach));
}

TEST_P(ProtocolTest, RefusedRequestsGetAJsonErrorAndChangeNothing) {
    const std::string before = R"({"keep":[1,2],"k":"v"})";
    ASSERT_EQ(Admin("PUT", "/GameData/r.json", before).status, 200);
    const std::string longKey(769, 'k'), okKey(768, 'k');
    std::string deep = "1";
    for (int i = 0; i < 31; ++i)
        deep = "{\"d\":" + deep + "}";
    struct Case {
        const char* what;
        std::string method, path, body;
        int status;
    } cases[] = {
        {"bad JSON", "PUT", "/GameData/r.json", "{\"k\":", 400},
        {"'.' in a path key", "PUT", "/GameData/r/a.b.json", "1", 400},
        {"'$' in a path key", "PUT", "/GameData/r/a$b.json", "1", 400},
        {"'#' in a body key", "PUT", "/GameData/r.json", R"({"a#b":1})", 400},
        {"'[' in a body key", "PUT", "/GameData/r.json", R"({"a[":1})", 400},
        {"']' in a patch path", "PATCH", "/GameData/r.json", R"({"x]":1})", 400},
        {"a control character", "PUT", "/GameData/r/a%01b.json", "1", 400},
        {"a key of 769 bytes", "PUT", "/GameData/r/" + longKey + ".json", "1", 400},
        {"33 levels", "PUT", "/GameData/r.json", deep, 400},
        {"an empty key", "PUT", "/GameData//r.json", "1", 400},
        {"a write inside an array", "PUT", "/GameData/r/keep/0.json", "5", 400},
        {"overlapping patch paths", "PATCH", "/GameData/r.json", R"({"k":1,"k/x":2})", 400},
        {"a patch that is not an object", "PATCH", "/GameData/r.json", "[1]", 400},
        {"a patch with one bad child", "PATCH", "/GameData/r.json", R"({"k":2,"a.b":1})", 400},
        {"an unknown route", "GET", "/GameData/r", "", 404},
        {"an unknown route for writes", "PUT", "/GameData/r.txt", "1", 404},
        {"a body over 16 MB", "PUT", "/GameData/r.json",
         "\"" + std::string((16u << 20) + 1, 'x') + "\"", 413},
    };
    for (const Case& c : cases) {
        Answer a = Admin(c.method, c.path, c.body);
        EXPECT_EQ(a.status, c.status) << c.what << ": " << a.body;
        tw::json::Document doc;
        EXPECT_TRUE(doc.Parse(a.body) && doc.root().IsObject() &&
                    doc.root().Members().key() == "error")
            << c.what << ": " << a.body;
    }
    EXPECT_TRUE(SameJson(Call("GET", "/GameData/r.json").body, before));
    // The limits themselves are allowed: a key of 768 bytes, 32 levels.
    EXPECT_EQ(Admin("PUT", "/GameData/r/" + okKey + ".json", "1").status, 200);
    std::string deepest = "1";
    for (int i = 0; i < 30; ++i)
        deepest = "{\"d\":" + deepest + "}";
    EXPECT_EQ(Admin("PUT", "/GameData/deep.json", deepest).status, 200);
}

// A big answer goes packed in gzip to a client that takes it, and unpacks to the plain answer;
// a client that refuses gzip, or a small answer, gets plain bytes.
TEST_P(ProtocolTest, BigAnswersGoPackedToClientsThatTakeGzip) {
    std::string big = "{";
    for (int i = 0; i < 300; ++i)
        big += (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\":\"value " +
               std::to_string(i) + "\"";
    big += "}";
    ASSERT_EQ(Admin("PUT", "/GameData/big.json", big).status, 200);
    ASSERT_EQ(Admin("PUT", "/GameData/small.json", "[1,2]").status, 200);
    auto get = [&](const std::string& path, const std::string& accept) {
        httplib::Client client(server->host(), server->port());
        client.set_decompress(false);
        return client.Get(path, {{"Accept-Encoding", accept}});
    };
    auto plain = get("/GameData/big.json", "identity");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->has_header("Content-Encoding"));
    EXPECT_TRUE(SameJson(plain->body, big));

    auto packed = get("/GameData/big.json", "br;q=1.0, gzip;q=0.8");
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip");
    EXPECT_EQ(packed->get_header_value("Vary"), "Accept-Encoding");
    EXPECT_EQ(packed->get_header_value("ETag"), plain->get_header_value("ETag"));
    EXPECT_LT(packed->body.size(), plain->body.size() / 3);
    EXPECT_EQ(Gunzip(packed->body), plain->body);

    for (const char* refusing : {"gzip;q=0", "gzip; q=0.000, identity", "deflate"}) {
        auto answer = get("/GameData/big.json", refusing);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body, plain->body) << refusing;
    }
    auto star = get("/GameData/big.json", "*");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->get_header_value("Content-Encoding"), "gzip");
    auto small = get("/GameData/small.json", "gzip");
    ASSERT_TRUE(small);
    EXPECT_FALSE(small->has_header("Content-Encoding"));
    EXPECT_EQ(small->body, "[1,2]");
}

// The server listens with a queue long enough for a burst of players connecting at once (the
// library's own queue of 5 turned the rest away for a second).
TEST(ServerListenTest, TheListeningQueueHoldsABurstOfConnections) {
    CloudServer server;
    ASSERT_TRUE(server.running()) << server.log();
    test::Run listed = RunCommand("ss -Hltn 'sport = :" + std::to_string(server.port()) + "'");
    ASSERT_EQ(listed.status, 0) << listed.out;
    std::istringstream fields(listed.out);
    std::string state;
    long received = -1, queue = -1;
    fields >> state >> received >> queue;
    EXPECT_EQ(state, "LISTEN") << listed.out;
    EXPECT_GE(queue, 128) << listed.out;
}

INSTANTIATE_TEST_SUITE_P(Stores, ProtocolTest, ::testing::Values("sqlite", "postgres"),
                         BackendName);

}  // namespace
}  // namespace test
