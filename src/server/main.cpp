// tarnwick-cloud: the game's cloud database server ("serve") and its seeding ("seed").
#include <signal.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/io/Files.h"
#include "server/Limits.h"
#include "server/Secrets.h"
#include "server/Seed.h"
#include "server/Service.h"

namespace {

// Each subcommand fills its own copy, so options given to one do not reach the other.
struct StoreOptions {
    std::string dataDir = "tarnwick-cloud-data";
    std::string postgres;
    size_t connections = 16;
};

// The parser keeps references to the fields of `o` and writes them while parsing, so `o` must
// outlive the parse.
void AddStoreOptions(CLI::App& app, StoreOptions& o) {
    app.add_option("--data-dir", o.dataDir, "folder of the SQLite file (default storage)");
    app.add_option("--postgres", o.postgres,
                   "PostgreSQL connection URL, in place of SQLite (or TARNWICK_CLOUD_POSTGRES)")
        ->envname("TARNWICK_CLOUD_POSTGRES");
    app.add_option("--db-connections", o.connections, "PostgreSQL connections at most");
}

// A PostgreSQL URL wins over the data folder, even when it comes from the environment; the
// connection limit matters only there.
std::unique_ptr<cloud::Storage> Open(const StoreOptions& o) {
    if (!o.postgres.empty())
        return cloud::OpenPostgres(o.postgres, o.connections);
    return cloud::OpenSqlite(o.dataDir);
}

// The built-in content document of the game's build.
std::string DefaultContent() {
    return std::string(TARNWICK_ASSET_DIR) + "/content/gameData.json";
}

// Returns a process exit status: 1 when the content file cannot be read, before the store is
// touched. Exceptions from seeding pass to the handlers in main.
int SeedStore(cloud::Storage& storage, const std::string& contentFile, bool onlyIfEmpty) {
    auto content = tw::Files::Read(contentFile);
    if (!content) {
        std::fprintf(stderr, "tarnwick-cloud: cannot read %s\n", contentFile.c_str());
        return 1;
    }
    std::string done = cloud::Seed(storage, *content, onlyIfEmpty);
    std::fprintf(stderr, "tarnwick-cloud: seed: %s\n", done.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The Tarnwick cloud database server"};
    // Exactly one subcommand must be given, so a run that did not parse "seed" is a "serve".
    app.require_subcommand(1);

    StoreOptions store;
    cloud::ServiceOptions service;
    std::string adminKeyFile, seedContent;
    bool seedFirst = false;
    CLI::App* serve = app.add_subcommand("serve", "serve the database over HTTP");
    AddStoreOptions(*serve, store);
    serve->add_option("--host", service.host, "address to listen on");
    serve->add_option("--port", service.port, "port to listen on (0: any free port)");
    serve->add_option("--threads", service.threads, "requests served at once");
    serve->add_option("--admin-key-file", adminKeyFile,
                      "file holding the administrator key (or TARNWICK_CLOUD_ADMIN_KEY)");
    serve->add_flag("--seed", seedFirst, "seed the store first when it holds no content");
    serve->add_option("--content", seedContent, "content document for --seed");

    CLI::App* seed = app.add_subcommand("seed", "store the content document and a first player");
    StoreOptions seedStore;
    std::string content;
    bool onlyIfEmpty = false;
    AddStoreOptions(*seed, seedStore);
    seed->add_option("--content", content, "content document (default: the game's built-in one)");
    seed->add_flag("--if-empty", onlyIfEmpty, "leave content that is already there");

    // Returns from main on a parse error or a help request, before a store is opened.
    CLI11_PARSE(app, argc, argv);

    try {
        if (seed->parsed()) {
            auto storage = Open(seedStore);
            return SeedStore(*storage, content.empty() ? DefaultContent() : content, onlyIfEmpty);
        }

        std::string adminKey;
        // The key file takes precedence over the environment variable, and an unreadable file ends
        // the run instead of falling back to it.
        if (!adminKeyFile.empty()) {
            auto text = tw::Files::Read(adminKeyFile);
            if (!text) {
                std::fprintf(stderr, "tarnwick-cloud: cannot read the administrator key file\n");
                return 1;
            }
            adminKey = *text;
            // Line ends left by an editor would change the hash: "key\r\n" must hash as "key". The
            // variable's value is used as it is.
            while (!adminKey.empty() && (adminKey.back() == '\n' || adminKey.back() == '\r'))
                adminKey.pop_back();
        } else if (const char* env = std::getenv("TARNWICK_CLOUD_ADMIN_KEY")) {
            adminKey = env;
        }
        // Only the hash is handed to the service.
        if (!adminKey.empty())
            service.adminKeyHash = cloud::HashHex(adminKey);
        else
            std::fprintf(stderr, "tarnwick-cloud: no administrator key: GameData is read-only\n");

        // SIGINT and SIGTERM end the service through a thread of their own.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        // Blocked before this function starts the stopper, because new threads inherit the mask;
        // sigwait needs the signals blocked, or their default action could end the process.
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
        // Writing to a connection the client has closed then returns an error instead of killing
        // the process.
        signal(SIGPIPE, SIG_IGN);

        // Declared before the server, which refers to it, so it is destroyed after it.
        auto storage = Open(store);
        // Passes true for onlyIfEmpty, so restarting with --seed asks to leave existing content
        // alone.
        if (seedFirst &&
            SeedStore(*storage, seedContent.empty() ? DefaultContent() : seedContent, true) != 0)
            return 1;
        cloud::Service server(*storage, service);
        // Binding comes before the listening message so that the message can give the real port
        // when 0 was asked for.
        int port = server.Bind();
        if (port < 0) {
            std::fprintf(stderr, "tarnwick-cloud: cannot listen on %s:%d\n", service.host.c_str(),
                         service.port);
            return 1;
        }
        // Waits in an ordinary thread rather than a signal handler, where few calls are allowed,
        // so it can call Stop directly.
        std::thread stopper([&] {
            int sig = 0;
            sigwait(&stopSignals, &sig);
            server.Stop();
        });
        std::printf("tarnwick-cloud: listening on %s:%d (%s)\n", service.host.c_str(), port,
                    store.postgres.empty() ? ("SQLite in " + store.dataDir).c_str() : "PostgreSQL");
        // Standard output is usually fully buffered when piped; without the flush a program
        // waiting for this line might not see it while the server runs.
        std::fflush(stdout);
        bool ok = server.Run();
        // Wakes the stopper when the service ended by itself (it may have ended already).
        pthread_kill(stopper.native_handle(), SIGTERM);
        // The thread uses locals of this block by reference, and destroying a std::thread that is
        // still joinable would terminate the process.
        stopper.join();
        std::fprintf(stderr, "tarnwick-cloud: stopped\n");
        return ok ? 0 : 1;
    } catch (const cloud::Refusal& r) {
        std::fprintf(stderr, "tarnwick-cloud: %s\n", r.what());
    } catch (const cloud::StorageError& e) {
        std::fprintf(stderr, "tarnwick-cloud: %s\n", e.what());
    }
    // Reached only after one of the two handlers above; the other paths return their own status.
    return 1;
}
