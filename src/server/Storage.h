// Where the tree is kept: one row per value, keyed by its path. An object or array holds "{}"
// or "[]" and has its children in rows of their own; any other value holds its JSON text.
// Every write runs in one transaction that also advances the store's generation, so that a
// reader who sees a generation sees every write up to it. Kept over a document per top-level
// child (bench/server/TableLayoutBench.cpp): a record's update there rewrites the whole user
// list, several times slower and growing with it, while reads are answered from the cache of
// the last generation and build from rows only once after each write.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cloud {

struct Row {
    std::string path;
    std::string value;
};

// The store could not do what was asked; whatever the transaction wrote is undone.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The rows of a subtree, sorted by path, as of one generation.
struct Snapshot {
    int64_t generation = 0;
    std::vector<Row> rows;
};

// A write transaction; it is rolled back unless committed.
class WriteTransaction {
public:
    virtual ~WriteTransaction() = default;
    // The value row at `path`, if any.
    virtual std::optional<std::string> Get(const std::string& path) = 0;
    // The rows at and below `path`, sorted by path.
    virtual std::vector<Row> Subtree(const std::string& path) = 0;
    // Removes the row at `path` and every row below it.
    virtual void Erase(const std::string& path) = 0;
    // Adds a row whose path holds none.
    virtual void Insert(const Row& row) = 0;
    virtual void Commit() = 0;
};

class Storage {
public:
    virtual ~Storage() = default;
    // The generation of the last committed write.
    virtual int64_t Generation() = 0;
    virtual Snapshot Read(const std::string& path) = 0;
    // Starts a write; writers wait for each other.
    virtual std::unique_ptr<WriteTransaction> Begin() = 0;
    // Records that `id` is claimed by the secret with this hash; false when already claimed.
    virtual bool AddClaim(const std::string& id, const std::string& secretHash) = 0;
    // The id claimed by the secret with this hash.
    virtual std::optional<std::string> ClaimOf(const std::string& secretHash) = 0;
};

// The SQLite file "cloud.sqlite" in `folder` (made when missing).
std::unique_ptr<Storage> OpenSqlite(const std::string& folder);
// A PostgreSQL database; at most `connections` are opened.
std::unique_ptr<Storage> OpenPostgres(const std::string& url, size_t connections);

// The rows below `path` lie between these two keys (exclusive): the path followed by "/", and
// by the byte after "/".
inline std::string SubtreeLow(const std::string& path) {
    return path + '/';
}
inline std::string SubtreeHigh(const std::string& path) {
    return path + '0';
}

}  // namespace cloud
