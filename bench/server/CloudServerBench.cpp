// The cloud server against baselines measured in the same run: a leaderboard read at 64
// connections against the same HTTP library serving the same bytes from memory, an
// acknowledged write against a plain write and fsync of the same bytes, and reads through two
// servers on one PostgreSQL against one.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "BenchFolder.h"
#include "Figures.h"
#include "ProcessCpu.h"
#include "WriteBaseline.h"
#include "server/ReadLoad.h"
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

// The user list as the load reads it: packed, as a client that takes gzip gets it.
httplib::Result PackedRead(const test::CloudServer& server) {
    httplib::Client client(server.host(), server.port());
    client.set_decompress(false);
    return client.Get(kUsers, {{"Accept-Encoding", "gzip"}});
}

bool Put(const test::CloudServer& server, const std::string& path, const std::string& body) {
    httplib::Client client(server.host(), server.port());
    client.set_read_timeout(60, 0);
    auto res = client.Put(path.c_str(), {{"Authorization", "Bearer " + server.adminKey()}}, body,
                          "application/json");
    return res && res->status == 200;
}

// Requests answered per second when `connections` connections, each on its own thread and
// kept alive, read `path` as fast as they can for `seconds`; the i-th connection goes to
// ports[i % ports.size()]. The time starts once every connection has had its first answer.
double Throughput(const std::vector<int>& ports, const char* path, double seconds,
                  size_t expectedBytes, int connections = kConnections) {
    std::atomic<long> answered{0};
    std::atomic<int> connected{0};
    std::atomic<bool> failed{false}, go{false};
    std::atomic<Clock::rep> end{0};
    std::mutex opening;
    std::vector<std::thread> clients;
    for (int i = 0; i < connections; ++i)
        clients.emplace_back([&, port = ports[i % ports.size()]] {
            httplib::Client client("127.0.0.1", port);
            // Packed answers arrive packed: unpacking is the player's device's work.
            client.set_decompress(false);
            client.set_default_headers({{"Accept-Encoding", "gzip"}});
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(30, 0);
            auto read = [&] {
                auto res = client.Get(path);
                if (res && res->status == 200 && res->body.size() == expectedBytes)
                    return true;
                if (!failed.exchange(true))
                    std::fprintf(
                        stderr, "read on port %d failed: %s\n", port,
                        !res ? httplib::to_string(res.error()).c_str()
                             : (std::to_string(res->status) + " " + res->body.substr(0, 200))
                                   .c_str());
                return false;
            };
            bool ok;
            {
                // One connection opened at a time: the baseline listens with the library's
                // short queue, which turns a burst away to try again a second later.
                std::lock_guard one(opening);
                ok = read();
            }
            ++connected;
            if (!ok)
                return;
            go.wait(false);
            long n = 0;
            while (Clock::now().time_since_epoch().count() < end) {
                if (!read())
                    return;
                ++n;
            }
            answered += n;
        });
    while (connected < connections)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto start = Clock::now();
    end = (start +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)))
              .time_since_epoch()
              .count();
    go = true;
    go.notify_all();
    for (auto& t : clients)
        t.join();
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    return failed ? 0 : answered / elapsed;
}

// The same library serving fixed bytes from memory, packed as the server packs them, with as
// many threads as the server has.
class MemoryServer {
public:
    explicit MemoryServer(std::string body) : body_(std::move(body)) {
        http_.new_task_queue = [] { return new httplib::ThreadPool(kConnections); };
        http_.set_tcp_nodelay(true);
        http_.set_keep_alive_max_count(1000);
        http_.Get(kUsers, [this](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content_provider(body_.size(), "application/json",
                                     [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                         return sink.write(body_.data() + offset, length);
                                     });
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
    auto stored = PackedRead(server);
    if (!stored || stored->get_header_value("Content-Encoding") != "gzip") {
        state.SkipWithError("the server did not answer packed");
        return;
    }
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
    std::string body;
    int i = 0;
    bench::TimeWriteAgainstBaseline(
        state, "write_ms", "fsync_ms",
        [&] {
            body = R"({"userId":"writer","playerName":"Writer","profileIcon":"m7",)"
                   R"("earnedCoins":)" +
                   std::to_string(++i) + "}";
        },
        [&] {
            auto res = client.Put("/UserData/users/writer.json", auth, body, "application/json");
            return res && res->status == 200;
        },
        [&] { return bench::WriteAndFlush(baseline, body); });
}
BENCHMARK(BM_AcknowledgedWriteToFsyncRatio)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

double OwnCpuSeconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A read load process (see ReadLoad.h) on its way.
struct LoadProcess {
    pid_t pid = -1;
    int output = -1;
};

// Client processes for each server: together they must be able to ask more than the server
// can answer, and each costs about as much processor time per answer as the server does.
constexpr int kLoadsPerServer = 8;
constexpr int kScaleConnections = 2 * kConnections;  // for each server

// With `cpus`, the process runs on those processors only.
LoadProcess StartLoad(int port, double seconds, size_t bytes, const std::vector<int>& cpus = {}) {
    const std::vector<std::string> args = {
        "/proc/self/exe",        bench::kReadLoadFlag,
        std::to_string(port),    std::to_string(kScaleConnections / kLoadsPerServer),
        std::to_string(seconds), std::to_string(bytes)};
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::setsid();
        test::RunOnProcessors(cpus);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    return {pid, out[0]};
}

// The answers per second and processor seconds per second a load process printed.
std::pair<double, double> FinishLoad(const LoadProcess& p) {
    std::string text;
    char buf[256];
    for (ssize_t n; p.output >= 0 && (n = ::read(p.output, buf, sizeof buf)) > 0;)
        text.append(buf, n);
    if (p.output >= 0)
        ::close(p.output);
    int status = 0;
    if (p.pid > 0)
        ::waitpid(p.pid, &status, 0);
    double rps = 0, cpu = 0;
    std::sscanf(text.c_str(), "%lf %lf", &rps, &cpu);
    return {rps, cpu};
}

// What one phase of the scale-out benchmark served, and the processor time each part used per
// second: what tells whether the servers limited the reads, or their clients or the database.
struct Phase {
    double rps = 0;
    double serverCpu = 0;  // over the servers that served
    double clientCpu = 0;
    double databaseCpu = 0;
};

// Each server runs as it would on a machine of its own: on a processor of its own, in a session
// that the scheduler puts before the machine's other work there, with the same load (128
// connections from client processes of their own). The database has a session of its own too
// and runs with the clients on the rest of the machine, never on the servers' processors: a
// client, a database process or other work that runs there takes from one server what it would
// not take from a server on a machine of its own. The phases alternate in short turns, the
// single server being each of the two in turn, and the figure is the median of the turns'
// ratios: other work on the machine comes and goes, and neighbouring phases see the same of it.
void BM_TwoPostgresServersToOneRatio(benchmark::State& state) {
    const int cpus = static_cast<int>(std::thread::hardware_concurrency());
    if (cpus < 6) {
        state.SkipWithError("fewer than 6 processors");
        return;
    }
    std::vector<int> rest;
    for (int cpu = 2; cpu < cpus; ++cpu)
        rest.push_back(cpu);
    test::PostgresCluster cluster(true, rest);
    if (!cluster.running()) {
        state.SkipWithError(("no PostgreSQL cluster: " + cluster.error()).c_str());
        return;
    }
    test::CloudServerOptions a, b;
    a.postgres = b.postgres = cluster.url();
    a.ownSession = b.ownSession = true;
    a.favoured = b.favoured = true;
    // Twice the connections of a server's usual load, and as many threads to serve them: a
    // server whose requests all wait for the database at once would sit idle, and the figure
    // would then tell the load's round trips rather than what a server can serve.
    a.extraArguments = b.extraArguments = {"--threads", std::to_string(kScaleConnections)};
    a.cpus = {0};
    b.cpus = {1};
    test::CloudServer first(a), second(b);
    if (!first.running() || !second.running() || !Put(first, kUsers, UserList())) {
        state.SkipWithError("the servers did not start or take the user list");
        return;
    }
    auto stored = PackedRead(first);
    if (!stored) {
        state.SkipWithError("the user list did not read");
        return;
    }
    const size_t bytes = stored->body.size();
    const test::CloudServer* servers[] = {&first, &second};
    constexpr double kSeconds = 0.5;
    auto measure = [&](const std::vector<const test::CloudServer*>& serving) {
        auto serverCpu = [&] {
            double total = 0;
            for (auto* server : serving)
                total += bench::ProcessCpuSeconds(server->pid());
            return total;
        };
        const double server0 = serverCpu(), database0 = bench::ChildrenCpuSeconds(cluster.pid());
        const auto start = Clock::now();
        std::vector<LoadProcess> loads;
        for (auto* server : serving)
            for (int i = 0; i < kLoadsPerServer; ++i)
                loads.push_back(StartLoad(server->port(), kSeconds, bytes, rest));
        Phase p;
        for (const LoadProcess& load : loads) {
            auto [rps, cpu] = FinishLoad(load);
            if (rps <= 0)
                return Phase{};
            p.rps += rps;
            p.clientCpu += cpu;
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        p.serverCpu = (serverCpu() - server0) / wall;
        p.databaseCpu = (bench::ChildrenCpuSeconds(cluster.pid()) - database0) / wall;
        return p;
    };
    constexpr int kTurns = 32;
    std::vector<double> ratios;
    std::vector<Phase> ones, twos;
    for (auto _ : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            const test::CloudServer* alone = servers[turn % 2];
            Phase one, two;
            if (turn / 2 % 2 == 0) {
                one = measure({alone});
                two = measure({&first, &second});
            } else {
                two = measure({&first, &second});
                one = measure({alone});
            }
            if (one.rps <= 0 || two.rps <= 0) {
                state.SkipWithError("a read failed");
                return;
            }
            ratios.push_back(two.rps / one.rps);
            ones.push_back(one);
            twos.push_back(two);
        }
        state.SetIterationTime(1.0);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return (v[(v.size() - 1) / 2] + v[v.size() / 2]) / 2;
    };
    auto medianOf = [&](const std::vector<Phase>& phases, double Phase::*field) {
        std::vector<double> v;
        for (const Phase& p : phases)
            v.push_back(p.*field);
        return median(v);
    };
    state.counters["ratio"] = median(ratios);
    state.counters["one_rps"] = medianOf(ones, &Phase::rps);
    state.counters["two_rps"] = medianOf(twos, &Phase::rps);
    // Processor seconds per second of each part: the servers limit the reads when theirs
    // doubles with them and the clients' and the database's leave room on the machine.
    state.counters["one_server_cpu"] = medianOf(ones, &Phase::serverCpu);
    state.counters["two_server_cpu"] = medianOf(twos, &Phase::serverCpu);
    state.counters["one_client_cpu"] = medianOf(ones, &Phase::clientCpu);
    state.counters["two_client_cpu"] = medianOf(twos, &Phase::clientCpu);
    state.counters["one_db_cpu"] = medianOf(ones, &Phase::databaseCpu);
    state.counters["two_db_cpu"] = medianOf(twos, &Phase::databaseCpu);
}

}  // namespace

namespace bench {

int RunReadLoad(int argc, char** argv) {
    if (argc != 6) {
        std::printf("0 0\n");
        return 2;
    }
    const int port = std::atoi(argv[2]);
    const int connections = std::atoi(argv[3]);
    const double seconds = std::atof(argv[4]);
    const size_t bytes = std::strtoull(argv[5], nullptr, 10);
    const double cpu0 = OwnCpuSeconds();
    const auto start = Clock::now();
    const double rps = Throughput({port}, kUsers, seconds, bytes, connections);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%.1f %.3f\n", rps, (OwnCpuSeconds() - cpu0) / wall);
    return rps > 0 ? 0 : 1;
}

}  // namespace bench

namespace {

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
