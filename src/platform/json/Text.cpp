#include "platform/json/Text.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace tw::json {

namespace {

uint32_t CheckedSize(size_t size) {
    if (size >= std::numeric_limits<uint32_t>::max())
        throw std::length_error("a text of 4 GiB or more");
    return static_cast<uint32_t>(size);
}

}  // namespace

Text::Text(std::string_view text) {
    if (text.empty())
        return;
    size_ = CheckedSize(text.size());
    char* bytes = new char[text.size() + 1];
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    data_ = bytes;
    owned_ = true;
}

TextStore::TextStore(size_t expectedBytes)
    : blockSize_(std::clamp<size_t>(expectedBytes, 4096, size_t{1} << 30)) {}

void TextStore::NewBlock(size_t atLeast) {
    CheckedSize(atLeast);
    size_t block = std::max(atLeast, blockSize_);
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(block));
    next_ = blocks_.back().get();
    left_ = block;
}

TextStore::Scope::Scope(TextStore& store) noexcept : previous_(current_) {
    current_ = &store;
}

TextStore::Scope::~Scope() {
    current_ = previous_;
}

}  // namespace tw::json
