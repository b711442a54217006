// A JSON value tree for documents of no fixed shape (the state dump, settings, tests):
// build it, look things up, parse it from text and write it back. Object members keep the
// order in which they were added or read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/json/Node.h"

namespace tw::json {

class Writer;

class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : v_(v) {}
    Value(int v) : v_(int64_t{v}) {}
    Value(long v) : v_(int64_t{v}) {}
    Value(long long v) : v_(int64_t{v}) {}
    Value(unsigned v) : v_(int64_t{v}) {}
    Value(unsigned long v) : Value(static_cast<unsigned long long>(v)) {}
    Value(unsigned long long v);
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string_view v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(Array v) : v_(std::move(v)) {}
    Value(Object v) : v_(std::move(v)) {}

    static Value MakeArray() { return Value(Array{}); }
    static Value MakeObject() { return Value(Object{}); }

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const;
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // The value as the asked type, or the fallback when it is not of that type.
    bool asBool(bool fallback = false) const;
    int64_t asInt(int64_t fallback = 0) const;  // integers, and numbers with no fraction
    double asDouble(double fallback = 0) const;
    const std::string& asString() const;  // empty when not a string

    // Arrays: elements in order. Objects: members in order. Size is 0 for other kinds.
    size_t size() const;
    const Array& elements() const;
    const Object& members() const;
    const Value& at(size_t index) const;  // null when out of range
    // Appends to an array (a null value becomes an empty array first).
    Value& Append(Value v);

    // The member's value, or null when there is none.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    // Sets a member, replacing an earlier one of that key (a null value becomes an object).
    Value& Set(std::string_view key, Value v);
    // The member, added as null when missing (a value that is not an object becomes one).
    Value& operator[](std::string_view key);
    const Value& operator[](std::string_view key) const;  // null when missing
    // Elements are read with at(); a number here would be taken for a null key.
    template <class I>
    requires std::is_integral_v<I>
    void operator[](I) const = delete;

    // Parses a whole document; nothing, with the reason in `error`, when it is not JSON.
    static std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);
    static Value FromNode(Node node);
    std::string Dump(bool indented = false) const;
    void WriteTo(Writer& w) const;

    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

private:
    std::variant<std::nullptr_t, bool, int64_t, uint64_t, double, std::string, Array, Object> v_;
};

}  // namespace tw::json
