/*
 * Writes a request's changes through one transaction, each in three steps: make its parents
 * objects, erase what stood at its path, insert the new rows. Record checks wait until the last
 * change is in, so they judge the final state rather than a half-written one. Nothing here commits
 * or rolls back; a refusal leaves through an exception and the transaction's owner decides.
 */
#include "server/Writes.h"

#include <set>

#include "server/Limits.h"
#include "server/Rules.h"
#include "server/Tree.h"

namespace cloud {

// Compares only the shorter length: a/b overlaps a/b/c but not a/c, and the empty root path
// overlaps every path.
bool Overlap(const Segments& a, const Segments& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

namespace {

// Makes every parent of `path` an object; false when removing and there is nothing to remove.
bool PrepareParents(WriteTransaction& tx, const Segments& path, bool removing,
                    std::set<std::string>& objects) {
    std::string parent;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (i)
            parent += '/';
        parent += path[i];
        if (objects.count(parent))
            continue;
        std::optional<std::string> value = tx.Get(parent);
        // A missing row compares unequal to both markers, so it passes this test and enters the
        // branch below.
        if (value == "[]")
            throw Refusal(400, "cannot write inside an array: write the whole array");
        if (value != "{}") {
            // Removing a/b when "a" is missing or holds 5 changes nothing, and the 5 stays.
            if (removing)
                return false;
            // Insert needs a free path, so the plain value has to go first.
            if (value)
                tx.Erase(parent);
            tx.Insert({parent, "{}"});
        }
        objects.insert(parent);
    }
    return true;
}

void CheckRecord(WriteTransaction& tx, const std::string& id) {
    std::string path = "UserData/users/" + id;
    std::string json = BuildJson(path, tx.Subtree(path));
    tw::json::Document doc;
    if (!doc.Parse(json))
        throw StorageError("a stored record does not read back: " + doc.error());
    // The record was removed, which is allowed.
    if (doc.root().IsNull())
        return;
    if (std::string problem = RecordProblem(id, doc.root()); !problem.empty())
        throw Refusal(400, "bad user record: " + problem);
}

void CheckAllRecords(WriteTransaction& tx) {
    const std::string path = "UserData/users";
    std::string json = BuildJson(path, tx.Subtree(path));
    tw::json::Document doc;
    if (!doc.Parse(json))
        throw StorageError("the stored records do not read back: " + doc.error());
    if (doc.root().IsNull())
        return;
    if (!doc.root().IsObject())
        throw Refusal(400, "UserData/users must be an object of user records");
    for (auto m = doc.root().Members(); !m.done(); m.next())
        if (std::string problem = RecordProblem(std::string(m.key()), m.value()); !problem.empty())
            throw Refusal(400, "bad user record " + std::string(m.key()) + ": " + problem);
}

}  // namespace

void ApplyChanges(WriteTransaction& tx, const std::vector<Change>& changes) {
    for (size_t i = 0; i < changes.size(); ++i)
        for (size_t j = i + 1; j < changes.size(); ++j)
            if (Overlap(changes[i].path, changes[j].path))
                throw Refusal(400, "two changes of one request overlap");

    std::set<std::string> objects;  // paths known to hold objects in this transaction
    std::set<std::string> records;
    bool allRecords = false;
    std::vector<Row> rows;
    for (const Change& change : changes) {
        if (change.path.empty() && !change.value.IsNull() && !change.value.IsObject())
            throw Refusal(400, "the root holds an object");
        bool removing = change.value.IsNull();
        // A removal that finds nothing also skips the record check, as no row changed.
        if (!PrepareParents(tx, change.path, removing, objects))
            continue;
        std::string path = JoinPath(change.path);
        tx.Erase(path);
        if (path.empty()) {
            objects.clear();
        } else {
            // What was known about this path and those below it no longer holds. The set is
            // sorted, so the paths starting with "a/b/" stand together, and "a/bc" is left alone.
            objects.erase(path);
            const std::string below = path + '/';
            for (auto it = objects.lower_bound(below);
                 it != objects.end() && it->compare(0, below.size(), below) == 0;)
                it = objects.erase(it);
        }
        if (!removing) {
            rows.clear();
            // Depth counts from the root: a value written at a/b starts at 2, so a long path
            // leaves fewer levels for the value.
            Flatten(change.value, path, change.path.size(), rows);
            for (const Row& row : rows)
                if (!row.path.empty())
                    tx.Insert(row);
        }
        if (CoversUsers(change.path))
            allRecords = true;
        else if (auto owner = OwnerOf(change.path))
            records.insert(*owner);
    }
    // The full check includes the single records, and the set makes several changes to one record
    // cost one check.
    if (allRecords)
        CheckAllRecords(tx);
    else
        for (const std::string& id : records)
            CheckRecord(tx, id);
}

}  // namespace cloud
