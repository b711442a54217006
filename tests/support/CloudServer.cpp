#include "support/CloudServer.h"

#include <fcntl.h>
#include <glob.h>
#include <grp.h>
#include <libpq-fe.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace test {

void RunOnProcessors(const std::vector<int>& cpus) {
    if (cpus.empty())
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus)
        CPU_SET(cpu, &set);
    ::sched_setaffinity(0, sizeof set, &set);
}

namespace {

// Forks and runs `argv`; standard output goes to `stdoutFd` (or /dev/null), standard error to
// `stderrFile` (or /dev/null). With `asUser`, the child takes that user's identity first; with
// `ownSession`, it leads a session of its own, which with `favoured` the scheduler puts before
// the machine's other work (where this process may raise priorities).
pid_t Spawn(const std::vector<std::string>& argv, int stdoutFd, const std::string& stderrFile,
            const passwd* asUser = nullptr, const std::vector<int>& cpus = {},
            bool ownSession = false, bool favoured = false) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    int devnull = ::open("/dev/null", O_RDWR);
    ::dup2(devnull, 0);
    ::dup2(stdoutFd >= 0 ? stdoutFd : devnull, 1);
    int err = stderrFile.empty() ? devnull
                                 : ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ::dup2(err, 2);
    if (ownSession) {
        ::setsid();
        if (favoured)
            if (FILE* group = std::fopen("/proc/self/autogroup", "w")) {
                std::fputs("-10", group);
                std::fclose(group);
            }
    }
    RunOnProcessors(cpus);
    if (asUser) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(asUser->pw_gid) != 0 ||
            ::setuid(asUser->pw_uid) != 0)
            ::_exit(126);
    }
    ::execv(args[0], args.data());
    ::_exit(127);
}

int Wait(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits up to `seconds` for the process to end; false when it is still running.
bool WaitFor(pid_t pid, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void EndProcess(pid_t pid, int signal) {
    ::kill(pid, signal);
    if (!WaitFor(pid, 20)) {
        ::kill(pid, SIGKILL);
        Wait(pid);
    }
}

std::string PostgresBinary(const std::string& name) {
    glob_t g{};
    std::string found;
    if (::glob(("/usr/lib/postgresql/*/bin/" + name).c_str(), 0, nullptr, &g) == 0 &&
        g.gl_pathc > 0)
        found = g.gl_pathv[g.gl_pathc - 1];
    ::globfree(&g);
    return found;
}

}  // namespace

TempFolder::TempFolder(const std::string& purpose) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("tw-" + purpose + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()))
        path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ec);
}

CloudServer::CloudServer(CloudServerOptions options)
    : options_(std::move(options)), folder_("cloud") {
    dataDir_ = options_.dataDir.empty() ? folder_.path() + "/data" : options_.dataDir;
    logFile_ = folder_.path() + "/server.log";
    std::ofstream(folder_.path() + "/admin.key") << options_.adminKey;
    Start();
}

CloudServer::~CloudServer() {
    Stop();
}

bool CloudServer::Start() {
    Stop();
    std::vector<std::string> argv = {TARNWICK_CLOUD_BINARY,
                                     "serve",
                                     "--host",
                                     "127.0.0.1",
                                     "--port",
                                     "0",
                                     "--admin-key-file",
                                     folder_.path() + "/admin.key"};
    if (options_.postgres.empty()) {
        argv.insert(argv.end(), {"--data-dir", dataDir_});
    } else {
        argv.insert(argv.end(), {"--postgres", options_.postgres});
    }
    if (options_.seed)
        argv.push_back("--seed");
    argv.insert(argv.end(), options_.extraArguments.begin(), options_.extraArguments.end());
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return false;
    pid_ = Spawn(argv, out[1], logFile_, nullptr, options_.cpus, options_.ownSession,
                 options_.favoured);
    ::close(out[1]);
    // The server prints "tarnwick-cloud: listening on 127.0.0.1:PORT (...)" once it listens.
    std::string line;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char buf[256];
        ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        line.append(buf, n);
    }
    ::close(out[0]);
    size_t at = line.find("127.0.0.1:");
    if (at == std::string::npos) {
        EndProcess(pid_, SIGKILL);
        pid_ = -1;
        return false;
    }
    port_ = std::atoi(line.c_str() + at + 10);
    return true;
}

void CloudServer::Stop() {
    if (pid_ > 0)
        EndProcess(pid_, SIGTERM);
    pid_ = -1;
}

void CloudServer::Kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        Wait(pid_);
    }
    pid_ = -1;
}

std::string CloudServer::log() const {
    std::ifstream in(logFile_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

PostgresCluster::PostgresCluster(bool ownSession, const std::vector<int>& cpus) : folder_("pg") {
    std::string initdb = PostgresBinary("initdb"), postgres = PostgresBinary("postgres");
    if (initdb.empty() || postgres.empty()) {
        error_ = "no PostgreSQL binaries under /usr/lib/postgresql";
        return;
    }
    const passwd* user = nullptr;
    if (::geteuid() == 0) {
        // initdb and postgres refuse to run as root.
        user = ::getpwnam("nobody");
        if (!user || ::chown(folder_.path().c_str(), user->pw_uid, user->pw_gid) != 0) {
            error_ = "cannot hand the cluster's folder to nobody";
            return;
        }
    }
    const std::string data = folder_.path() + "/data", log = folder_.path() + "/postgres.log";
    int rc = Wait(Spawn({initdb, "-D", data, "-U", "postgres", "-A", "trust", "-E", "UTF8",
                         "--locale=C", "--no-sync"},
                        -1, log, user));
    if (rc != 0) {
        error_ = "initdb failed (" + std::to_string(rc) + ")";
        return;
    }
    pid_ = Spawn({postgres, "-D", data, "-k", folder_.path(), "-c", "listen_addresses=", "-c",
                  "max_connections=300", "-c", "shared_buffers=32MB"},
                 -1, log, user, cpus, ownSession);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
        if (PQping(url().c_str()) == PQPING_OK)
            return;
        if (WaitFor(pid_, 0.05)) {
            pid_ = -1;
            error_ = "postgres ended at start";
            return;
        }
    }
    EndProcess(pid_, SIGKILL);
    pid_ = -1;
    error_ = "postgres did not start in time";
}

PostgresCluster::~PostgresCluster() {
    if (pid_ > 0)
        EndProcess(pid_, SIGINT);  // a fast shutdown
}

std::string PostgresCluster::url() const {
    return "postgresql:///postgres?host=" + folder_.path() + "&user=postgres";
}

int RunCloudCommand(const std::vector<std::string>& arguments, std::string* output) {
    TempFolder folder("cloud-command");
    std::vector<std::string> argv = {TARNWICK_CLOUD_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::string log = folder.path() + "/out.log";
    int rc = Wait(Spawn(argv, -1, log));
    if (output) {
        std::ifstream in(log);
        std::stringstream s;
        s << in.rdbuf();
        *output = s.str();
    }
    return rc;
}

}  // namespace test
