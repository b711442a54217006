// Runs the cloud database server for a test or a benchmark: a real `tarnwick-cloud` process on
// an ephemeral loopback port, over SQLite in a temporary data folder or over a PostgreSQL
// database, and a PostgreSQL cluster of its own in a temporary folder.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace test {

// A folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& purpose);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct CloudServerOptions {
    std::string postgres;  // a connection address; empty: SQLite in the data folder
    std::string dataDir;   // empty: a temporary folder
    std::string adminKey = "test-administrator-key";
    bool seed = false;      // start with the game's content and a first player
    std::vector<int> cpus;  // the processors the server may run on; empty: any
    // In a session of its own, the scheduler gives the server a share of the machine of its
    // own, as it would have on a machine of its own, rather than part of the test's.
    bool ownSession = false;
    // With `ownSession`: the session comes before the machine's other work, as the processors
    // of a machine of its own would (where the test may raise priorities; otherwise as others).
    bool favoured = false;
    std::vector<std::string> extraArguments;
};

class CloudServer {
public:
    explicit CloudServer(CloudServerOptions options = {});
    ~CloudServer();  // stops the process
    CloudServer(const CloudServer&) = delete;
    CloudServer& operator=(const CloudServer&) = delete;

    // Whether the server answered its start; log() then says why not.
    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    int port() const { return port_; }
    std::string host() const { return "127.0.0.1"; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const std::string& adminKey() const { return options_.adminKey; }
    const std::string& dataDir() const { return dataDir_; }
    // What the server wrote to its standard error so far.
    std::string log() const;

    // Ends the process with SIGKILL, as a crash would.
    void Kill();
    // Ends the process with SIGTERM and waits for it.
    void Stop();
    // Starts the process again on the same data (a new port).
    bool Start();

private:
    CloudServerOptions options_;
    TempFolder folder_;
    std::string dataDir_, logFile_;
    pid_t pid_ = -1;
    int port_ = -1;
};

// A PostgreSQL cluster made by initdb in a temporary folder, reached through a unix socket
// there; when the test runs as root its processes run as "nobody".
class PostgresCluster {
public:
    // With `ownSession`, the database's processes take a share of the machine of their own;
    // with `cpus`, they run on those processors only.
    explicit PostgresCluster(bool ownSession = false, const std::vector<int>& cpus = {});
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool running() const { return pid_ > 0; }
    // The postmaster; the database's own processes are its children.
    pid_t pid() const { return pid_; }
    // The connection address of its database "postgres".
    std::string url() const;
    // Why it did not start.
    const std::string& error() const { return error_; }

private:
    TempFolder folder_;
    pid_t pid_ = -1;
    std::string error_;
};

// Keeps the calling process to these processors (none: as it is).
void RunOnProcessors(const std::vector<int>& cpus);

// Runs the server executable with these arguments and waits; its exit code (-1 when killed).
int RunCloudCommand(const std::vector<std::string>& arguments, std::string* output = nullptr);

}  // namespace test
