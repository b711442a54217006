// Writes an object graph as a binary serialization stream that .NET-compatible formatters read.
#pragma once

#include <optional>
#include <string>

#include "platform/nrbf/Graph.h"

namespace tw::nrbf {

// The stream of `graph`, rooted at graph.root: the header, the root's record, then every other
// class and array in the order they are first referenced; a string is written where it is first
// used and referred to after that, and a class met again is written with a reference to its
// first description. Nothing when the graph is inconsistent: a reference to no object, a value
// that does not fit its declared type, or an array whose contents do not match its lengths.
std::optional<std::string> Write(const Graph& graph);
// The same stream appended to `out`; false (with `out` holding a partial stream) when the graph
// is inconsistent.
bool Write(const Graph& graph, std::string& out);

}  // namespace tw::nrbf
