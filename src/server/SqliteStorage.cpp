// The tree in one SQLite file, in WAL mode with full synchronous commits: a write is
// acknowledged only once it is on disk.
#include <sqlite3.h>

#include <filesystem>

#include "server/Pool.h"
#include "server/Storage.h"

namespace cloud {
namespace {

// One prepared statement, finalized with the object. A use runs Reset, Bind, Step and Reset again;
// the statement must be gone before its connection is closed.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // A failed prepare leaves no statement behind, so throwing from the constructor, which
        // skips the destructor, leaks nothing.
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK)
            throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int i, const std::string& text) {
        // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text at once, which is
        // needed because callers bind temporaries such as SubtreeLow(path).
        sqlite3_bind_text(s_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True while there is a row to read.
    bool Step() {
        int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW)
            return true;
        // Any end other than a row or completion throws, a lock not obtained within the busy
        // timeout included.
        if (rc != SQLITE_DONE)
            throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db_));
        return false;
    }
    std::string Text(int column) {
        // Columns count from 0. The text is fetched before its length, so that the length is that
        // of the UTF-8 form; NULL becomes an empty text.
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
        return p ? std::string(p, sqlite3_column_bytes(s_, column)) : std::string();
    }
    int64_t Int(int column) { return sqlite3_column_int64(s_, column); }
    // A statement left on a row keeps its read open and cannot be bound again, hence a reset after
    // use as well as before.
    void Reset() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

// One connection with its prepared statements.
class Connection {
public:
    explicit Connection(const std::string& file) {
        // NOMUTEX turns off SQLite's own locking of the connection, so one thread at a time may
        // use it; a lease from the pool provides that.
        if (sqlite3_open_v2(file.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            // SQLite can return a handle even when opening fails, and the destructor does not run
            // after a throw here, so it is closed by hand once its message is copied.
            sqlite3_close(db_);
            throw StorageError("sqlite: cannot open " + file + ": " + why);
        }
        // Waits up to 30 seconds for another connection's lock before failing; set first, so that
        // the setup below waits too.
        sqlite3_busy_timeout(db_, 30000);
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        // Must come before the statements, since preparing one needs its tables to exist. The
        // CHECK holds meta to a single row, and OR IGNORE keeps its count when an existing file is
        // opened.
        Exec(
            "CREATE TABLE IF NOT EXISTS nodes(path TEXT PRIMARY KEY, value TEXT NOT NULL) "
            "WITHOUT ROWID;"
            "CREATE TABLE IF NOT EXISTS meta(id INTEGER PRIMARY KEY CHECK(id = 0), "
            "generation INTEGER NOT NULL);"
            "INSERT OR IGNORE INTO meta VALUES(0, 0);"
            "CREATE TABLE IF NOT EXISTS claims(id TEXT PRIMARY KEY, "
            "secret_hash TEXT NOT NULL UNIQUE);");
        generation = std::make_unique<Statement>(db_, "SELECT generation FROM meta");
        get = std::make_unique<Statement>(db_, "SELECT value FROM nodes WHERE path = ?1");
        // Takes the node itself and the paths strictly between two bounds, so the primary key can
        // be searched by range and no character in a path acts as a wildcard.
        subtree = std::make_unique<Statement>(
            db_,
            "SELECT path, value FROM nodes WHERE path = ?1 OR (path > ?2 AND path < ?3) "
            "ORDER BY path");
        all = std::make_unique<Statement>(db_, "SELECT path, value FROM nodes ORDER BY path");
        erase = std::make_unique<Statement>(
            db_, "DELETE FROM nodes WHERE path = ?1 OR (path > ?2 AND path < ?3)");
        insert = std::make_unique<Statement>(db_, "INSERT INTO nodes VALUES(?1, ?2)");
        bump = std::make_unique<Statement>(db_, "UPDATE meta SET generation = generation + 1");
        // Does nothing when either the id or the hash is already present, which AddClaim tells
        // from the number of changed rows.
        addClaim = std::make_unique<Statement>(
            db_, "INSERT INTO claims VALUES(?1, ?2) ON CONFLICT DO NOTHING");
        claimOf = std::make_unique<Statement>(db_, "SELECT id FROM claims WHERE secret_hash = ?1");
    }
    ~Connection() {
        // sqlite3_close refuses while statements exist, and the members would be destroyed only
        // after this body, so they are released first.
        generation.reset();
        get.reset();
        subtree.reset();
        all.reset();
        erase.reset();
        insert.reset();
        bump.reset();
        addClaim.reset();
        claimOf.reset();
        sqlite3_close(db_);
    }

    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            // The message belongs to SQLite and is copied before it is freed.
            std::string why = error ? error : "unknown error";
            sqlite3_free(error);
            throw StorageError("sqlite: " + why);
        }
    }
    int64_t Generation() {
        generation->Reset();
        int64_t g = generation->Step() ? generation->Int(0) : 0;
        // Ends the read, so that a later call outside a transaction sees newer commits.
        generation->Reset();
        return g;
    }
    std::vector<Row> Subtree(const std::string& path) {
        // The empty path is the root and takes every row, without bounds to bind.
        Statement& s = path.empty() ? *all : *subtree;
        s.Reset();
        if (!path.empty())
            s.Bind(1, path).Bind(2, SubtreeLow(path)).Bind(3, SubtreeHigh(path));
        std::vector<Row> rows;
        while (s.Step())
            rows.push_back({s.Text(0), s.Text(1)});
        s.Reset();
        return rows;
    }
    int Changes() { return sqlite3_changes(db_); }

    std::unique_ptr<Statement> generation, get, subtree, all, erase, insert, bump, addClaim,
        claimOf;

private:
    sqlite3* db_ = nullptr;
};

using SqlitePool = Pool<Connection>;

// A write on a leased connection that raises the generation in the same transaction: if it was 7,
// readers see 8 together with the new rows, or still 7 after a rollback.
class SqliteTransaction : public WriteTransaction {
public:
    explicit SqliteTransaction(std::unique_ptr<SqlitePool::Lease> lease)
        : lease_(std::move(lease)) {
        Connection& c = **lease_;
        // Takes the write lock at once. A plain BEGIN would start as a reader and could fail at
        // its first write if another connection had committed since.
        c.Exec("BEGIN IMMEDIATE");
        try {
            c.bump->Reset();
            c.bump->Step();
            c.bump->Reset();
        } catch (const StorageError&) {
            // The destructor does not run when the constructor throws, so the rollback is done
            // here.
            c.Exec("ROLLBACK");
            throw;
        }
        open_ = true;
    }
    ~SqliteTransaction() override {
        // Covers a 412 answer as well as an exception: whatever was not committed is undone. If
        // even that fails, the connection may still be inside the transaction and must not be
        // reused.
        if (open_) {
            try {
                (*lease_)->Exec("ROLLBACK");
            } catch (const StorageError&) {
                lease_->Discard();
            }
        }
    }
    std::optional<std::string> Get(const std::string& path) override {
        Statement& s = *(*lease_)->get;
        s.Reset();
        s.Bind(1, path);
        std::optional<std::string> value;
        if (s.Step())
            value = s.Text(0);
        s.Reset();
        return value;
    }
    std::vector<Row> Subtree(const std::string& path) override { return (*lease_)->Subtree(path); }
    void Erase(const std::string& path) override {
        Connection& c = **lease_;
        if (path.empty()) {
            // Empties the tree alone; the generation and the claims are in other tables.
            c.Exec("DELETE FROM nodes");
            return;
        }
        c.erase->Reset();
        c.erase->Bind(1, path).Bind(2, SubtreeLow(path)).Bind(3, SubtreeHigh(path)).Step();
        c.erase->Reset();
    }
    // A plain INSERT: a path that already exists breaks the primary key and throws, so the old row
    // has to be erased first.
    void Insert(const Row& row) override {
        Statement& s = *(*lease_)->insert;
        s.Reset();
        s.Bind(1, row.path).Bind(2, row.value).Step();
        s.Reset();
    }
    void Commit() override {
        (*lease_)->Exec("COMMIT");
        // Reached only if COMMIT succeeded; otherwise open_ stays true and the destructor rolls
        // back.
        open_ = false;
    }

private:
    std::unique_ptr<SqlitePool::Lease> lease_;
    bool open_ = false;
};

// Each call leases a connection for its own length, while Begin hands its lease to the
// transaction, which keeps it until destroyed.
class SqliteStorage : public Storage {
    SqlitePool pool_;

    // Runs f; a connection whose statement failed is not handed out again.
    template <class F>
    static auto Guard(SqlitePool::Lease& lease, F&& f) {
        try {
            return f();
        } catch (const StorageError&) {
            lease.Discard();
            throw;
        }
    }

public:
    explicit SqliteStorage(const std::string& file)
        : pool_(16, [file] { return std::make_unique<Connection>(file); }) {
        pool_.Acquire();  // creates the file and its tables now, so that errors show at start
    }
    int64_t Generation() override {
        auto lease = pool_.Acquire();
        return Guard(*lease, [&] { return (*lease)->Generation(); });
    }
    Snapshot Read(const std::string& path) override {
        auto lease = pool_.Acquire();
        return Guard(*lease, [&] {
            Connection& c = **lease;
            // Generation and rows must come from one snapshot. Read separately, a write in between
            // could pair generation 7 with the rows of 8, and the service would cache them under
            // the wrong number.
            c.Exec("BEGIN");
            Snapshot snap;
            try {
                snap.generation = c.Generation();
                snap.rows = c.Subtree(path);
            } catch (...) {
                // Closes the transaction before the connection can go back to the pool.
                c.Exec("ROLLBACK");
                throw;
            }
            c.Exec("COMMIT");
            return snap;
        });
    }
    std::unique_ptr<WriteTransaction> Begin() override {
        return std::make_unique<SqliteTransaction>(pool_.Acquire());
    }
    // One statement both tests and inserts, so of two claims for the same id at once only one gets
    // true. The generation stays as it is, since claims are not part of the tree.
    bool AddClaim(const std::string& id, const std::string& secretHash) override {
        auto lease = pool_.Acquire();
        return Guard(*lease, [&] {
            Connection& c = **lease;
            c.addClaim->Reset();
            c.addClaim->Bind(1, id).Bind(2, secretHash).Step();
            c.addClaim->Reset();
            return c.Changes() == 1;
        });
    }
    std::optional<std::string> ClaimOf(const std::string& secretHash) override {
        auto lease = pool_.Acquire();
        return Guard(*lease, [&] {
            Connection& c = **lease;
            // The hash column is UNIQUE, so there is at most one row and a single Step is enough.
            c.claimOf->Reset();
            c.claimOf->Bind(1, secretHash);
            std::optional<std::string> id;
            if (c.claimOf->Step())
                id = c.claimOf->Text(0);
            c.claimOf->Reset();
            return id;
        });
    }
};

}  // namespace

std::unique_ptr<Storage> OpenSqlite(const std::string& folder) {
    std::error_code ec;
    // The error code is not looked at: if the folder is missing afterwards, opening the database
    // file in it throws a StorageError.
    std::filesystem::create_directories(folder, ec);
    return std::make_unique<SqliteStorage>(
        (std::filesystem::path(folder) / "cloud.sqlite").string());
}

}  // namespace cloud
