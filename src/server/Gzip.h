// Answers kept compressed: a body packed once in gzip, and whether a request takes it so.
#pragma once

#include <string>
#include <string_view>

namespace cloud {

// Bodies smaller than this go as they are: packing them saves less than it costs.
constexpr size_t kGzipFrom = 1024;

// `data` in the gzip format; empty when packing failed.
std::string Gzip(std::string_view data);

// Whether an Accept-Encoding header lists gzip (or "*") without refusing it with q=0.
bool AcceptsGzip(std::string_view acceptEncoding);

}  // namespace cloud
