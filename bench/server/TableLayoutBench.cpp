// The two ways of laying the tree out in SQLite tables, on the two costs that decide between
// them: the leaderboard read of 1,000 records (no cached answer) and one record's update,
// acknowledged once durable. "rows" is the server's store, one row per leaf keyed by its path;
// "documents" keeps each top-level child as one JSON text, at its best: the read is one
// lookup and a cut of the text, the update reads, edits and rewrites the whole child.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "BenchFolder.h"
#include "Figures.h"
#include "server/Storage.h"
#include "server/Tree.h"
#include "server/Writes.h"

namespace {

constexpr int kRecords = 1000;

// The 1,000 records of the leaderboard, keyed by player id.
std::string UserList() {
    // The loop puts a comma before each member but the first, so the text stays valid JSON with no
    // trailing comma to cut off.
    std::string out = "{";
    for (int i = 0; i < kRecords; ++i) {
        // Starting from 100000 gives every id six digits, so the text order of the keys is also
        // their number order, from u100000 to u100999.
        std::string id = "u" + std::to_string(100000 + i);
        // For i = 58 the id is u100058, the icon m1 and the coins 459302 % 100000 = 59302. The
        // largest product, 999 * 7919 = 7911081, fits an int.
        out += (i ? ",\"" : "\"") + id + R"(":{"userId":")" + id + R"(","playerName":"Player)" +
               std::to_string(i) + R"(","profileIcon":"m)" + std::to_string(i % 57) +
               R"(","earnedCoins":)" + std::to_string(i * 7919 % 100000) + "}";
    }
    return out + "}";
}

// Wraps at kRecords, so an endless count still names records that UserList made: 999 gives u100999
// and 1000 gives u100000 again.
std::string RecordId(int i) {
    return "u" + std::to_string(100000 + i % kRecords);
}

// The server's own store over SQLite.
class RowStore {
public:
    // Seeds the store through the same ApplyChanges that SetCoins uses, as one change at
    // UserData/users in one transaction.
    explicit RowStore(const bench::BenchFolder& folder)
        : storage_(cloud::OpenSqlite(folder.path().string())) {
        tw::json::Document doc;
        doc.Parse(UserList());
        auto tx = storage_->Begin();
        cloud::ApplyChanges(*tx, {{{"UserData", "users"}, doc.root()}});
        tx->Commit();
    }
    // Queries the rows and builds the JSON text again on each call, so the timed read holds both
    // costs.
    std::string ReadUsers() {
        return cloud::BuildJson("UserData/users", storage_->Read("UserData/users").rows);
    }
    // The path goes down to the single leaf, and each call commits its own transaction, so no
    // update shares its commit with another.
    void SetCoins(const std::string& id, int coins) {
        tw::json::Document value;
        value.Parse(std::to_string(coins));
        auto tx = storage_->Begin();
        cloud::ApplyChanges(*tx, {{{"UserData", "users", id, "earnedCoins"}, value.root()}});
        tx->Commit();
    }

private:
    std::unique_ptr<cloud::Storage> storage_;
};

// One JSON text per top-level child, with the same durability: WAL, full synchronous commits.
class DocumentStore {
public:
    // The order matters: the table must exist before the two statements are prepared against it,
    // and both are then reused for the life of the store.
    explicit DocumentStore(const bench::BenchFolder& folder) {
        sqlite3_open(folder.File("documents.sqlite").c_str(), &db_);
        Exec("PRAGMA journal_mode=WAL");
        // In WAL mode the NORMAL level does not sync the log at each commit; FULL does, so the
        // update timing includes that sync.
        Exec("PRAGMA synchronous=FULL");
        Exec("CREATE TABLE docs(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
        sqlite3_prepare_v2(db_, "SELECT value FROM docs WHERE key = ?1", -1, &get_, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO docs VALUES(?1, ?2)", -1, &put_, nullptr);
        // This wrapping fixes the text shape that ReadUsers cuts by position.
        Put("{\"users\":" + UserList() + "}");
    }
    // The statements go first: sqlite3_close refuses to close a connection that still has prepared
    // statements.
    ~DocumentStore() {
        sqlite3_finalize(get_);
        sqlite3_finalize(put_);
        sqlite3_close(db_);
    }
    // A copy would finalize and close the same handles a second time.
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    // "UserData" holds the user list alone: its text without the wrapping member.
    std::string ReadUsers() {
        std::string doc = Get();
        // The prefix is 9 characters, so a text of n characters yields n - 10 from position 9,
        // leaving out the closing brace too. Nothing is parsed, so the stored text must begin with
        // exactly this prefix, without spaces.
        const size_t prefix = std::string("{\"users\":").size();
        return doc.substr(prefix, doc.size() - prefix - 1);
    }
    void SetCoins(const std::string& id, int coins) {
        // Takes the write lock before the read, so that read, edit and rewrite form one
        // transaction with one commit.
        Exec("BEGIN IMMEDIATE");
        tw::json::Document doc;
        doc.Parse(Get());
        std::vector<cloud::Row> rows;
        // The binary search below needs these rows in ascending byte order of their paths.
        cloud::Flatten(doc.root(), "UserData", 1, rows);
        const std::string path = "UserData/users/" + id + "/earnedCoins";
        auto at =
            std::lower_bound(rows.begin(), rows.end(), path,
                             [](const cloud::Row& r, const std::string& p) { return r.path < p; });
        // lower_bound gives the first path not less than the one sought, which may be another leaf
        // or the end; without a match the text is written back with its values unchanged.
        if (at != rows.end() && at->path == path)
            at->value = std::to_string(coins);
        Put(cloud::BuildJson("UserData", rows));
        Exec("COMMIT");
    }

private:
    void Exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    std::string Get() {
        sqlite3_bind_text(get_, 1, "UserData", -1, SQLITE_STATIC);
        std::string text;
        // The column's pointer is valid only until the statement is stepped or reset, so the text
        // is copied out before the reset. With no row the result is an empty string.
        if (sqlite3_step(get_) == SQLITE_ROW)
            text.assign(reinterpret_cast<const char*>(sqlite3_column_text(get_, 0)),
                        sqlite3_column_bytes(get_, 0));
        sqlite3_reset(get_);
        return text;
    }
    void Put(const std::string& text) {
        sqlite3_bind_text(put_, 1, "UserData", -1, SQLITE_STATIC);
        // SQLITE_STATIC makes SQLite read the caller's buffer without a copy. It has to live
        // through the step only, as each Put binds anew before stepping.
        sqlite3_bind_text(put_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        sqlite3_step(put_);
        sqlite3_reset(put_);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
};

template <class Store>
void BM_LayoutLeaderboardRead(benchmark::State& state) {
    bench::BenchFolder folder("layout-read");
    Store store(folder);
    // One read before the timed loop takes the size for the counter, so the loop holds nothing but
    // reads.
    const size_t bytes = store.ReadUsers().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ReadUsers());
    state.counters["bytes"] = static_cast<double>(bytes);
}

template <class Store>
void BM_LayoutRecordUpdate(benchmark::State& state) {
    bench::BenchFolder folder("layout-update");
    Store store(folder);
    int i = 0;
    for (auto _ : state) {
        // Each pass over the records writes new values: u100000 gets 0 at i = 0 and 1000 at i =
        // 1000.
        store.SetCoins(RecordId(i), i);
        ++i;
    }
}

// The template argument becomes part of the benchmark's name, as in
// BM_LayoutLeaderboardRead<RowStore>. The figures below look results up by these names, so a
// renamed store or function must be changed there too.
BENCHMARK_TEMPLATE(BM_LayoutLeaderboardRead, RowStore)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LayoutLeaderboardRead, DocumentStore)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LayoutRecordUpdate, RowStore)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LayoutRecordUpdate, DocumentStore)->Unit(benchmark::kMillisecond);

// The array exists to run the Register calls during static initialisation.
const int registered[] = {
    bench::Register({"table layout, leaderboard read of 1,000 records: row per leaf / document",
                     "x",
                     "",
                     [](const bench::Results& r) {
                         // The names follow the order in the label: the row store comes first for
                         // the read, the document store first for the update.
                         return r.Ratio("BM_LayoutLeaderboardRead<RowStore>",
                                        "BM_LayoutLeaderboardRead<DocumentStore>");
                     },
                     {}}),
    bench::Register({"table layout, one record's update: document / row per leaf",
                     "x",
                     "",
                     [](const bench::Results& r) {
                         return r.Ratio("BM_LayoutRecordUpdate<DocumentStore>",
                                        "BM_LayoutRecordUpdate<RowStore>");
                     },
                     {}}),
    bench::Register(
        {"table layout, leaderboard read of 1,000 records (row per leaf)",
         "ms",
         "",
         [](const bench::Results& r) { return r.Time("BM_LayoutLeaderboardRead<RowStore>", 1e6); },
         {}}),
    bench::Register(
        {"table layout, one record's update (row per leaf)",
         "ms",
         "",
         [](const bench::Results& r) { return r.Time("BM_LayoutRecordUpdate<RowStore>", 1e6); },
         {}}),
};

}  // namespace
