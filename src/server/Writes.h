// Applying a request's changes to the tree inside one write transaction.
#pragma once

#include <vector>

#include "platform/json/Node.h"
#include "server/Path.h"
#include "server/Storage.h"

namespace cloud {

// The value at `path` becomes `value`; a null value removes it and everything below.
struct Change {
    Segments path;
    tw::json::Node value;
};

// Applies the changes in order, making missing parents objects and replacing a plain value
// that stood where a parent must be. Afterwards every user record they touched must be
// valid. Throws a 400 Refusal (the transaction then must not be committed) for a write inside
// an array, overlapping changes, a value too deep or a bad record.
void ApplyChanges(WriteTransaction& tx, const std::vector<Change>& changes);

// Whether one of two paths lies at or below the other.
bool Overlap(const Segments& a, const Segments& b);

}  // namespace cloud
