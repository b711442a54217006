// The cloud server against baselines measured in the same run: a leaderboard read at 64
// connections against the same HTTP library serving the same bytes from memory, an
// acknowledged write against a plain write and fsync of the same bytes, and reads through two
// servers on one PostgreSQL against one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "BenchFolder.h"
#include "Figures.h"
#include "support/CloudServer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kConnections = 64;
constexpr const char* kUsers = "/UserData/users.json";

// A user list of 1,000 records, as the leaderboard downloads it.
std::string UserList() {
    std::string out = "{";
    for (int i = 0; i < 1000; ++i) {
        std::string id = "u" + std::to_string(100000 + i);
        out += (i ? ",\"" : "\"") + id + R"(":{"userId":")" + id + R"(","playerName":"Player)" +
               std::to_string(i) + R"(","profileIcon":"m)" + std::to_string(i % 57) +
               R"(","earnedCoins":)" + std::to_string(i * 7919 % 100000) + "}";
    }
    return out + "}";
}

bool Put(const test::CloudServer& server, const std::string& path, const std::string& body) {
    httplib::Client client(server.host(), server.port());
    client.set_read_timeout(60, 0);
    auto res = client.Put(path.c_str(), {{"Authorization", "Bearer " + server.adminKey()}}, body,
                          "application/json");
    return res && res->status == 200;
}

// Requests answered per second when `kConnections` connections, each on its own thread and
// kept alive, read `path` as fast as they can for `seconds`; the i-th connection goes to
// ports[i % ports.size()].
double Throughput(const std::vector<int>& ports, const char* path, double seconds,
                  size_t expectedBytes) {
    std::atomic<long> answered{0};
    std::atomic<bool> failed{false};
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    std::vector<std::thread> clients;
    for (int i = 0; i < kConnections; ++i)
        clients.emplace_back([&, port = ports[i % ports.size()]] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(30, 0);
            long n = 0;
            while (Clock::now() < end) {
                auto res = client.Get(path);
                if (!res || res->status != 200 || res->body.size() != expectedBytes) {
                    failed = true;
                    return;
                }
                ++n;
            }
            answered += n;
        });
    auto start = Clock::now();
    for (auto& t : clients)
        t.join();
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    return failed ? 0 : answered / elapsed;
}

// The same library serving fixed bytes from memory, with as many threads as the server has.
class MemoryServer {
public:
    explicit MemoryServer(std::string body) : body_(std::move(body)) {
        http_.new_task_queue = [] { return new httplib::ThreadPool(kConnections); };
        http_.set_tcp_nodelay(true);
        http_.set_keep_alive_max_count(1000);
        http_.Get(kUsers, [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(body_, "application/json");
        });
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~MemoryServer() {
        http_.stop();
        thread_.join();
    }
    int port() const { return port_; }

private:
    std::string body_;
    httplib::Server http_;
    std::thread thread_;
    int port_ = -1;
};

void BM_LeaderboardReadToMemoryRatio(benchmark::State& state) {
    test::CloudServer server;
    if (!server.running() || !Put(server, kUsers, UserList())) {
        state.SkipWithError("the server did not start or take the user list");
        return;
    }
    httplib::Client client(server.host(), server.port());
    auto stored = client.Get(kUsers);
    MemoryServer memory(stored->body);
    const size_t bytes = stored->body.size();
    double served = 0, baseline = 0;
    for (auto _ : state) {
        // In turns, so that both see the same machine.
        for (int turn = 0; turn < 3; ++turn) {
            baseline += Throughput({memory.port()}, kUsers, 1.0, bytes);
            served += Throughput({server.port()}, kUsers, 1.0, bytes);
        }
        state.SetIterationTime(1.0);
    }
    state.counters["server_rps"] = served / 3;
    state.counters["memory_rps"] = baseline / 3;
    state.counters["ratio"] = baseline > 0 ? served / baseline : 0;
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LeaderboardReadToMemoryRatio)->Iterations(1)->UseManualTime();

// The price of keeping one row per value: a read right after a write, which no cached answer
// can serve, builds the 1,000 records from their 5,001 rows.
void BM_LeaderboardReadAfterWrite(benchmark::State& state) {
    test::CloudServer server;
    if (!server.running() || !Put(server, kUsers, UserList())) {
        state.SkipWithError("the server did not start or take the user list");
        return;
    }
    httplib::Client client(server.host(), server.port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    httplib::Headers admin = {{"Authorization", "Bearer " + server.adminKey()}};
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto put = client.Put("/UserData/users/u100000/earnedCoins.json", admin,
                              std::to_string(++i), "application/json");
        state.ResumeTiming();
        auto res = client.Get(kUsers);
        if (!put || put->status != 200 || !res || res->status != 200) {
            state.SkipWithError("a request failed");
            return;
        }
    }
}
BENCHMARK(BM_LeaderboardReadAfterWrite)->Unit(benchmark::kMillisecond);

bool WriteAndFlush(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

void BM_AcknowledgedWriteToFsyncRatio(benchmark::State& state) {
    test::CloudServer server;
    bench::BenchFolder folder("cloud-write");
    if (!server.running()) {
        state.SkipWithError("the server did not start");
        return;
    }
    httplib::Client client(server.host(), server.port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    auto claim = client.Post("/.auth/claim", R"({"userId":"writer"})", "application/json");
    std::string secret = claim->body.substr(claim->body.find("\"secret\":\"") + 10, 64);
    httplib::Headers auth = {{"Authorization", "Bearer " + secret}};
    const std::string baseline = folder.File("record.json");
    Clock::duration write{}, plain{};
    int i = 0;
    for (auto _ : state) {
        std::string body = R"({"userId":"writer","playerName":"Writer","profileIcon":"m7",)"
                           R"("earnedCoins":)" +
                           std::to_string(++i) + "}";
        auto t0 = Clock::now();
        auto res = client.Put("/UserData/users/writer.json", auth, body, "application/json");
        auto t1 = Clock::now();
        bool flushed = WriteAndFlush(baseline, body);
        auto t2 = Clock::now();
        if (!res || res->status != 200 || !flushed) {
            state.SkipWithError("a write failed");
            return;
        }
        write += t1 - t0;
        plain += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    double n = static_cast<double>(state.iterations());
    state.counters["write_ms"] = std::chrono::duration<double, std::milli>(write).count() / n;
    state.counters["fsync_ms"] = std::chrono::duration<double, std::milli>(plain).count() / n;
    state.counters["ratio"] =
        std::chrono::duration<double>(write) / std::chrono::duration<double>(plain);
}
BENCHMARK(BM_AcknowledgedWriteToFsyncRatio)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

// Each server gets processors of its own, as it would have on a machine of its own; the
// database and the clients share the rest.
void BM_TwoPostgresServersToOneRatio(benchmark::State& state) {
    test::PostgresCluster cluster;
    if (!cluster.running()) {
        state.SkipWithError(("no PostgreSQL cluster: " + cluster.error()).c_str());
        return;
    }
    unsigned cpus = std::thread::hardware_concurrency();
    if (cpus < 6) {
        state.SkipWithError("fewer than 6 processors");
        return;
    }
    test::CloudServerOptions a, b;
    a.postgres = b.postgres = cluster.url();
    a.cpus = {0, 1};
    b.cpus = {2, 3};
    test::CloudServer first(a), second(b);
    if (!first.running() || !second.running() || !Put(first, kUsers, UserList())) {
        state.SkipWithError("the servers did not start or take the user list");
        return;
    }
    httplib::Client client(first.host(), first.port());
    const size_t bytes = client.Get(kUsers)->body.size();
    double one = 0, two = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < 3; ++turn) {
            one += Throughput({first.port()}, kUsers, 1.0, bytes);
            two += Throughput({first.port(), second.port()}, kUsers, 1.0, bytes);
        }
        state.SetIterationTime(1.0);
    }
    state.counters["one_rps"] = one / 3;
    state.counters["two_rps"] = two / 3;
    state.counters["ratio"] = one > 0 ? two / one : 0;
}
BENCHMARK(BM_TwoPostgresServersToOneRatio)->Iterations(1)->UseManualTime();

const int registered[] = {
    bench::Register({"leaderboard read of 1,000 records at 64 connections / same bytes from memory",
                     "x", "at least 0.5",
                     [](const bench::Results& r) {
                         return r.Counter(
                             "BM_LeaderboardReadToMemoryRatio/iterations:1/manual_time", "ratio");
                     },
                     [](double v) { return v >= 0.5; }}),
    bench::Register(
        {"acknowledged cloud write / write and fsync of the same bytes", "x", "at most 3",
         [](const bench::Results& r) {
             return r.Counter("BM_AcknowledgedWriteToFsyncRatio/min_time:2.000/manual_time",
                              "ratio");
         },
         [](double v) { return v <= 3; }}),
    bench::Register({"read throughput, two servers on one PostgreSQL / one", "x", "at least 1.7",
                     [](const bench::Results& r) {
                         return r.Counter(
                             "BM_TwoPostgresServersToOneRatio/iterations:1/manual_time", "ratio");
                     },
                     [](double v) { return v >= 1.7; }}),
    bench::Register({"leaderboard reads per second at 64 connections",
                     "1/s",
                     "",
                     [](const bench::Results& r) {
                         return r.Counter(
                             "BM_LeaderboardReadToMemoryRatio/iterations:1/manual_time",
                             "server_rps");
                     },
                     {}}),
    bench::Register(
        {"leaderboard read of 1,000 records right after a write (built from rows)",
         "ms",
         "",
         [](const bench::Results& r) { return r.Time("BM_LeaderboardReadAfterWrite", 1e6); },
         {}}),
    bench::Register({"acknowledged cloud write",
                     "ms",
                     "",
                     [](const bench::Results& r) {
                         return r.Counter(
                             "BM_AcknowledgedWriteToFsyncRatio/min_time:2.000/manual_time",
                             "write_ms");
                     },
                     {}}),
};

}  // namespace
