#include "platform/json/Node.h"

#include <simdjson.h>

#include <cstring>

namespace tw::json {
namespace {

using Element = simdjson::dom::element;
static_assert(std::is_trivially_copyable_v<Element>);
static_assert(sizeof(Element) <= 16 && alignof(Element) <= 8);

}  // namespace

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

namespace {

Element ToElement(const unsigned char* raw) {
    Element e;
    std::memcpy(static_cast<void*>(&e), raw, sizeof e);
    return e;
}

}  // namespace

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

Kind Node::kind() const {
    if (!valid_)
        return Kind::Null;
    switch (ToElement(raw_).type()) {
        case simdjson::dom::element_type::ARRAY:
            return Kind::Array;
        case simdjson::dom::element_type::OBJECT:
            return Kind::Object;
        case simdjson::dom::element_type::INT64:
            return Kind::Int;
        case simdjson::dom::element_type::UINT64:
            return Kind::UInt;
        case simdjson::dom::element_type::DOUBLE:
            return Kind::Double;
        case simdjson::dom::element_type::STRING:
            return Kind::String;
        case simdjson::dom::element_type::BOOL:
            return Kind::Bool;
        case simdjson::dom::element_type::NULL_VALUE:
            return Kind::Null;
    }
    return Kind::Null;
}

bool Node::GetBool() const {
    if (!valid_)
        return false;
    bool v = false;
    return ToElement(raw_).get_bool().get(v) == simdjson::SUCCESS && v;
}

int64_t Node::GetInt() const {
    if (!valid_)
        return 0;
    int64_t v = 0;
    return ToElement(raw_).get_int64().get(v) == simdjson::SUCCESS ? v : 0;
}

uint64_t Node::GetUInt() const {
    if (!valid_)
        return 0;
    uint64_t v = 0;
    return ToElement(raw_).get_uint64().get(v) == simdjson::SUCCESS ? v : 0;
}

double Node::GetDouble() const {
    if (!valid_)
        return 0;
    Element e = ToElement(raw_);
    double d = 0;
    if (e.get_double().get(d) == simdjson::SUCCESS)
        return d;
    int64_t i = 0;
    if (e.get_int64().get(i) == simdjson::SUCCESS)
        return static_cast<double>(i);
    uint64_t u = 0;
    if (e.get_uint64().get(u) == simdjson::SUCCESS)
        return static_cast<double>(u);
    return 0;
}

std::string_view Node::GetString() const {
    if (!valid_)
        return {};
    std::string_view s;
    return ToElement(raw_).get_string().get(s) == simdjson::SUCCESS ? s : std::string_view{};
}

size_t Node::Size() const {
    if (!valid_)
        return 0;
    Element e = ToElement(raw_);
    size_t n = 0;
    if (simdjson::dom::array a; e.get_array().get(a) == simdjson::SUCCESS) {
        n = a.size();
        // The stored count saturates; count by walking beyond that.
        if (n == 0xFFFFFF) {
            n = 0;
            for ([[maybe_unused]] auto x : a)
                ++n;
        }
    } else if (simdjson::dom::object o; e.get_object().get(o) == simdjson::SUCCESS) {
        n = o.size();
        if (n == 0xFFFFFF) {
            n = 0;
            for ([[maybe_unused]] auto x : o)
                ++n;
        }
    }
    return n;
}

void Node::ElementsImpl(void* ctx, void (*fn)(void*, Node)) const {
    if (!valid_)
        return;
    simdjson::dom::array a;
    if (ToElement(raw_).get_array().get(a) != simdjson::SUCCESS)
        return;
    Node n;
    n.valid_ = true;
    for (Element e : a) {
        std::memcpy(n.raw_, static_cast<const void*>(&e), sizeof e);
        fn(ctx, n);
    }
}

void Node::MembersImpl(void* ctx, void (*fn)(void*, std::string_view, Node)) const {
    if (!valid_)
        return;
    simdjson::dom::object o;
    if (ToElement(raw_).get_object().get(o) != simdjson::SUCCESS)
        return;
    Node n;
    n.valid_ = true;
    for (auto field : o) {
        std::memcpy(n.raw_, static_cast<const void*>(&field.value), sizeof field.value);
        fn(ctx, field.key, n);
    }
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
    root_ = Node{};
    error_.clear();
    Element e;
    auto code = buffers_->parser.parse(text.data(), text.size(), true).get(e);
    if (code != simdjson::SUCCESS) {
        error_ = code == simdjson::DEPTH_ERROR
                     ? "nesting deeper than " + std::to_string(kMaxDepth) + " levels"
                     : simdjson::error_message(code);
        return false;
    }
    std::memcpy(root_.raw_, static_cast<const void*>(&e), sizeof e);
    root_.valid_ = true;
    return true;
}

}  // namespace tw::json
