// Between JSON values and the rows that hold them: a value becomes one row per node, and the
// rows of a subtree become its JSON text again.
#pragma once

#include <string>
#include <vector>

#include "platform/json/Node.h"
#include "server/Path.h"
#include "server/Storage.h"

namespace cloud {

// The rows of `value` stored at `path` (of `depth` levels). Members holding null are left
// out; array elements keep their places. Throws a 400 Refusal for a bad key or a value
// deeper than the limit.
void Flatten(const tw::json::Node& value, const std::string& path, size_t depth,
             std::vector<Row>& out);

// The JSON text of the value at `path`, from its sorted subtree rows; "null" when there are
// none.
std::string BuildJson(const std::string& path, const std::vector<Row>& rows);

// The keys of the value at `path` with true for each, the value itself when it is neither an
// object nor an array.
std::string BuildShallowJson(const std::string& path, const std::vector<Row>& rows);

}  // namespace cloud
