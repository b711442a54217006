// How the catalogue holds content: shared, read-only lists and records. An absent section of
// the content document is a null pointer; holders of a pointer keep its records alive, and
// with them the one store of the document's texts (tw::json::Text) those records borrow.
#pragma once

#include <memory>
#include <vector>

template <class T>
using ContentList = std::shared_ptr<const std::vector<T>>;

template <class T>
using ContentRecord = std::shared_ptr<const T>;
