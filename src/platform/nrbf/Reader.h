// Reads a .NET binary serialization stream into an object graph, refusing malformed input.
#pragma once

#include <optional>
#include <string_view>

#include "platform/nrbf/Graph.h"

namespace tw::nrbf {

// The graph of one stream: header, records, end marker and nothing after it. Nothing when the
// input is truncated, holds an unknown or misplaced record, a bad length or an id that is
// unknown or used twice. Inline nesting is limited, references may form cycles, and what is
// allocated stays proportional to the input's size whatever its length fields claim.
std::optional<Graph> Read(std::string_view bytes);

}  // namespace tw::nrbf
