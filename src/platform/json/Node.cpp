#include "platform/json/Node.h"

#include <simdjson.h>

#include <memory>

namespace tw::json {

// Nodes read the parser's tape as simdjson lays it out: one 64-bit word per value, the type
// character in the top byte; strings point into the string buffer (a 32-bit length, then the
// bytes); numbers keep their value in the next word; "[" and "{" hold the position after
// their closing bracket and, from bit 32, their element count (saturating at 0xFFFFFF).
static_assert(static_cast<char>(simdjson::internal::tape_type::START_OBJECT) == '{' &&
              static_cast<char>(simdjson::internal::tape_type::START_ARRAY) == '[' &&
              static_cast<char>(simdjson::internal::tape_type::STRING) == '"' &&
              static_cast<char>(simdjson::internal::tape_type::INT64) == 'l' &&
              static_cast<char>(simdjson::internal::tape_type::UINT64) == 'u' &&
              static_cast<char>(simdjson::internal::tape_type::DOUBLE) == 'd' &&
              static_cast<char>(simdjson::internal::tape_type::TRUE_VALUE) == 't' &&
              static_cast<char>(simdjson::internal::tape_type::FALSE_VALUE) == 'f');
static_assert(simdjson::internal::JSON_VALUE_MASK == 0x00FFFFFFFFFFFFFFull);
static_assert(simdjson::DEFAULT_MAX_DEPTH == Document::kMaxDepth);

struct Document::Buffers {
    simdjson::dom::parser parser;
};

struct Document::Shared {
    std::unique_ptr<Buffers> buffers;
    bool inUse = false;
};

Document::Shared& Document::ThreadShared() {
    thread_local Shared shared;
    return shared;
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "a boolean";
        case Kind::Int:
        case Kind::UInt:
            return "an integer";
        case Kind::Double:
            return "a number";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "an array";
        case Kind::Object:
            return "an object";
    }
    return "?";
}

size_t Node::Size() const {
    char t = Tag();
    if (t != '[' && t != '{')
        return 0;
    size_t n = (word_ >> 32) & 0xFFFFFF;
    if (n < 0xFFFFFF)
        return n;
    n = 0;
    if (t == '[')
        ForEachElement([&](Node) { ++n; });
    else
        ForEachMember([&](std::string_view, Node) { ++n; });
    return n;
}

Document::Document() {
    Shared& shared = ThreadShared();
    if (!shared.inUse) {
        if (!shared.buffers)
            shared.buffers = std::make_unique<Buffers>();
        shared.inUse = true;
        buffers_ = shared.buffers.get();
        borrowed_ = true;
    } else {
        buffers_ = new Buffers;
    }
}

Document::~Document() {
    if (borrowed_)
        ThreadShared().inUse = false;
    else
        delete buffers_;
}

bool Document::Parse(std::string_view text) {
    return Parse(text.data(), text.size(), true);
}

bool Document::ParseInPlace(std::string& text) {
    if (text.capacity() - text.size() < simdjson::SIMDJSON_PADDING)
        text.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    return Parse(text.data(), text.size(), false);
}

bool Document::Parse(const char* data, size_t size, bool copy) {
    root_ = Node{};
    error_.clear();
    simdjson::dom::element e;
    auto code = buffers_->parser.parse(data, size, copy).get(e);
    if (code != simdjson::SUCCESS) {
        error_ = code == simdjson::DEPTH_ERROR
                     ? "nesting deeper than " + std::to_string(kMaxDepth) + " levels"
                     : simdjson::error_message(code);
        return false;
    }
    const simdjson::dom::document& doc = buffers_->parser.doc;
    root_ = Node(doc.tape.get(), doc.string_buf.get(), 1);
    return true;
}

std::shared_ptr<const void> Document::TakeStrings() {
    simdjson::dom::document& doc = buffers_->parser.doc;
    std::shared_ptr<const uint8_t[]> strings(doc.string_buf.release());
    // The parser makes itself new buffers for its next document (freeing cannot fail).
    [[maybe_unused]] const simdjson::error_code freed = doc.allocate(0);
    root_ = Node{};
    return strings;
}

}  // namespace tw::json
