// The tree in a PostgreSQL database that several server processes may share. Each write is
// one transaction; its first statement advances the generation, which also makes concurrent
// writers wait for each other.
#include <libpq-fe.h>

#include "server/LeasedTransaction.h"
#include "server/Pool.h"
#include "server/SharedRead.h"
#include "server/Storage.h"

namespace cloud {
namespace {

// Owns one libpq result and frees it; it cannot be copied, since two owners would clear it twice.
// Values come as text, and Text gives an empty string for NULL, so callers that care ask IsNull
// first.
class Result {
public:
    explicit Result(PGresult* r) : r_(r) {}
    ~Result() { PQclear(r_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    int Rows() const { return PQntuples(r_); }
    bool IsNull(int row, int column) const { return PQgetisnull(r_, row, column); }
    std::string Text(int row, int column) const {
        return std::string(PQgetvalue(r_, row, column), PQgetlength(r_, row, column));
    }
    int64_t Int(int row, int column) const { return std::stoll(Text(row, column)); }
    const char* AffectedRows() const { return PQcmdTuples(r_); }

private:
    PGresult* r_;
};

class Connection {
public:
    explicit Connection(const std::string& url) : c_(PQconnectdb(url.c_str())) {
        if (PQstatus(c_) != CONNECTION_OK) {
            // The message names the failure, never the credentials of the address.
            std::string why = c_ ? PQerrorMessage(c_) : "out of memory";
            PQfinish(c_);
            throw StorageError("postgres: cannot connect: " + Trim(why));
        }
        // Holds for the whole session: a COMMIT then returns only after its log record is flushed
        // to disk.
        Exec("SET synchronous_commit = on");
    }
    ~Connection() { PQfinish(c_); }

    // Runs a statement with text parameters; throws on failure.
    std::unique_ptr<Result> Run(const char* sql,
                                std::initializer_list<const std::string*> params = {}) {
        std::vector<const char*> values;
        std::vector<int> lengths;
        // Only pointers are gathered, so the parameter strings must live until the call returns.
        for (const std::string* p : params) {
            values.push_back(p->c_str());
            lengths.push_back(static_cast<int>(p->size()));
        }
        // The null types let the server infer them, the null formats mean text, and the last 0
        // asks for text results. libpq takes one statement per call here, which is why BEGIN and
        // the update are sent apart.
        PGresult* r = PQexecParams(c_, sql, static_cast<int>(values.size()), nullptr, values.data(),
                                   lengths.data(), nullptr, 0);
        // Wrapped before the status check so that the throw below frees it as well. A null result,
        // as when memory runs out, reports a fatal status and ends in that throw.
        auto result = std::make_unique<Result>(r);
        ExecStatusType status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw StorageError("postgres: " + Trim(PQerrorMessage(c_)));
        return result;
    }
    void Exec(const char* sql) { Run(sql); }

private:
    static std::string Trim(std::string s) {
        while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
            s.pop_back();
        return s;
    }
    PGconn* c_;
};

using PgPool = Pool<Connection>;

constexpr const char* kSubtree =
    "SELECT path, value FROM nodes WHERE path = $1 OR (path > $2 AND path < $3) ORDER BY path";

// Reads path and value from two neighbouring columns, starting at 0 for plain selects and at 1
// behind a generation. The NULL test drops the row a LEFT JOIN yields when no node matches, so an
// empty subtree gives no rows.
std::vector<Row> Rows(const Result& r, int pathColumn) {
    std::vector<Row> rows;
    rows.reserve(r.Rows());
    for (int i = 0; i < r.Rows(); ++i)
        if (!r.IsNull(i, pathColumn))
            rows.push_back({r.Text(i, pathColumn), r.Text(i, pathColumn + 1)});
    return rows;
}

// An array literal of texts: {"a","b\"c"}.
void AppendArrayElement(std::string& out, const std::string& text) {
    // The text starts as "{", so a size of 1 means no element yet and no comma. Adding a and then
    // b gives {"a","b" and Flush closes the brace.
    out += out.size() > 1 ? ",\"" : "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    out += '"';
}

// A write transaction that queues inserts and sends them together. Each other operation flushes
// the queue first, so statements take effect in the order of the calls. Dropped without Commit, it
// loses the queued rows and the base class rolls back the sent ones.
class PgTransaction : public LeasedTransaction<Connection> {
public:
    explicit PgTransaction(std::unique_ptr<PgPool::Lease> lease)
        : LeasedTransaction(std::move(lease)) {
        Connection& c = **lease_;
        c.Exec("BEGIN");
        try {
            // The update keeps the row of meta locked until the transaction ends. A rollback takes
            // the increment back too, so only committed writes move the generation.
            c.Exec("UPDATE meta SET generation = generation + 1");
        } catch (const StorageError&) {
            // Opened has not run, so the base destructor will send no ROLLBACK; closing the
            // connection is what ends the begun transaction.
            lease_->Discard();
            throw;
        }
        Opened();
    }
    std::optional<std::string> Get(const std::string& path) override {
        // Rows still in the queue are unknown to the database and would be missing from the
        // answer.
        Flush();
        auto r = (*lease_)->Run("SELECT value FROM nodes WHERE path = $1", {&path});
        if (r->Rows() == 0)
            return std::nullopt;
        return r->Text(0, 0);
    }
    std::vector<Row> Subtree(const std::string& path) override {
        Flush();
        if (path.empty())
            return Rows(*(*lease_)->Run("SELECT path, value FROM nodes ORDER BY path"), 0);
        std::string low = SubtreeLow(path), high = SubtreeHigh(path);
        return Rows(*(*lease_)->Run(kSubtree, {&path, &low, &high}), 0);
    }
    void Erase(const std::string& path) override {
        // Without this, rows queued before the erase would be inserted after it and survive.
        Flush();
        if (path.empty()) {
            (*lease_)->Exec("DELETE FROM nodes");
            return;
        }
        std::string low = SubtreeLow(path), high = SubtreeHigh(path);
        (*lease_)->Run("DELETE FROM nodes WHERE path = $1 OR (path > $2 AND path < $3)",
                       {&path, &low, &high});
    }
    // Rows are sent in batches, one statement each.
    void Insert(const Row& row) override {
        AppendArrayElement(paths_, row.path);
        AppendArrayElement(values_, row.value);
        // The batch bounds the memory and the size of one statement: the 2000th row sends it, and
        // Flush sends a shorter rest.
        if (++pending_ >= 2000)
            Flush();
    }
    void Commit() override {
        Flush();
        CommitOpen();
    }

private:
    void Flush() {
        if (pending_ == 0)
            return;
        // Both arrays hold the same number of elements in the same order, and unnest pairs them by
        // position into rows. A path that already exists breaks the primary key and makes the
        // statement throw.
        paths_ += '}';
        values_ += '}';
        (*lease_)->Run("INSERT INTO nodes SELECT * FROM unnest($1::text[], $2::text[])",
                       {&paths_, &values_});
        // Back to the open brace that AppendArrayElement counts on.
        paths_ = values_ = "{";
        pending_ = 0;
    }

    std::string paths_ = "{", values_ = "{";
    size_t pending_ = 0;
};

class PgStorage : public Storage {
    PgPool pool_;

    // Runs f on a connection; one whose statement failed is not handed out again.
    template <class F>
    auto Use(F&& f) -> decltype(f(std::declval<Connection&>())) {
        // The lease lasts until f has returned, so f must give back plain values and nothing tied
        // to the connection. The call waits while the pool is exhausted.
        auto lease = pool_.Acquire();
        try {
            return f(**lease);
        } catch (const StorageError&) {
            lease->Discard();
            throw;
        }
    }

    // Every read of the tree asks for the generation: the requests that arrive together share
    // one query, which keeps the database's work from growing with the servers' reads.
    SharedRead generation_{[this] {
                               return Use([](Connection& c) {
                                   return c.Run("SELECT generation FROM meta")->Int(0, 0);
                               });
                           },
                           4};

public:
    // Takes a connection at once, so a bad address throws here and not at the first request.
    PgStorage(const std::string& url, size_t connections)
        : pool_(connections, [url] { return std::make_unique<Connection>(url); }) {
        auto lease = pool_.Acquire();
        Connection& c = **lease;
        // Servers starting together make the tables one after the other.
        c.Exec("SELECT pg_advisory_lock(7305)");
        try {
            // The "C" collation compares bytes, so the path ranges and the ORDER BY do not depend
            // on the database's locale.
            c.Exec(
                "CREATE TABLE IF NOT EXISTS nodes(path TEXT COLLATE \"C\" PRIMARY KEY, "
                "value TEXT NOT NULL)");
            c.Exec(
                "CREATE TABLE IF NOT EXISTS meta(id INTEGER PRIMARY KEY CHECK(id = 0), "
                "generation BIGINT NOT NULL)");
            // The CHECK allows just the row with id 0. On a later start the conflict leaves its
            // generation untouched.
            c.Exec("INSERT INTO meta VALUES(0, 0) ON CONFLICT DO NOTHING");
            c.Exec(
                "CREATE TABLE IF NOT EXISTS claims(id TEXT COLLATE \"C\" PRIMARY KEY, "
                "secret_hash TEXT NOT NULL UNIQUE)");
        } catch (const StorageError&) {
            c.Exec("SELECT pg_advisory_unlock(7305)");
            throw;
        }
        c.Exec("SELECT pg_advisory_unlock(7305)");
    }
    int64_t Generation() override { return generation_.Get(); }
    Snapshot Read(const std::string& path) override {
        return Use([&](Connection& c) {
            // One statement, so the generation and the rows come from one snapshot.
            std::string low = SubtreeLow(path), high = SubtreeHigh(path);
            auto r = path.empty() ? c.Run(
                                        "SELECT m.generation, n.path, n.value FROM meta m "
                                        "LEFT JOIN nodes n ON true ORDER BY n.path")
                                  : c.Run(
                                        "SELECT m.generation, n.path, n.value FROM meta m "
                                        "LEFT JOIN nodes n ON (n.path = $1 OR (n.path > $2 AND "
                                        "n.path < $3)) ORDER BY n.path",
                                        {&path, &low, &high});
            Snapshot snap;
            // Row 0 is there even for an empty subtree, since the LEFT JOIN keeps the one row of
            // meta, and each row repeats the same generation.
            snap.generation = r->Int(0, 0);
            snap.rows = Rows(*r, 1);
            return snap;
        });
    }
    // The transaction keeps its connection until it is destroyed. A Read by the same thread
    // meanwhile needs a second one, and with a limit of 1 it would wait forever.
    std::unique_ptr<WriteTransaction> Begin() override {
        return std::make_unique<PgTransaction>(pool_.Acquire());
    }
    bool AddClaim(const std::string& id, const std::string& secretHash) override {
        return Use([&](Connection& c) {
            // The conflict clause names no column, so a taken id and a taken hash both insert
            // nothing. The count is then "0" and the answer false, without an error that would
            // cost the connection.
            auto r = c.Run("INSERT INTO claims VALUES($1, $2) ON CONFLICT DO NOTHING",
                           {&id, &secretHash});
            return std::string(r->AffectedRows()) == "1";
        });
    }
    std::optional<std::string> ClaimOf(const std::string& secretHash) override {
        return Use([&](Connection& c) -> std::optional<std::string> {
            // secret_hash is unique, so there is at most one row.
            auto r = c.Run("SELECT id FROM claims WHERE secret_hash = $1", {&secretHash});
            if (r->Rows() == 0)
                return std::nullopt;
            return r->Text(0, 0);
        });
    }
};

}  // namespace

// Connects and creates the tables before returning; a StorageError from either reaches the caller.
std::unique_ptr<Storage> OpenPostgres(const std::string& url, size_t connections) {
    return std::make_unique<PgStorage>(url, connections);
}

}  // namespace cloud
