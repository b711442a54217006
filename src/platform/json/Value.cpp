#include "platform/json/Value.h"

#include <cmath>
#include <limits>

#include "platform/json/Writer.h"

namespace tw::json {
namespace {

const Value& NullValue() {
    static const Value null;
    return null;
}

}  // namespace

Value::Value(unsigned long long v) {
    if (v <= static_cast<unsigned long long>(std::numeric_limits<int64_t>::max()))
        v_ = static_cast<int64_t>(v);
    else
        v_ = static_cast<uint64_t>(v);
}

Kind Value::kind() const {
    switch (v_.index()) {
        case 1:
            return Kind::Bool;
        case 2:
            return Kind::Int;
        case 3:
            return Kind::UInt;
        case 4:
            return Kind::Double;
        case 5:
            return Kind::String;
        case 6:
            return Kind::Array;
        case 7:
            return Kind::Object;
        default:
            return Kind::Null;
    }
}

bool Value::isNumber() const {
    Kind k = kind();
    return k == Kind::Int || k == Kind::UInt || k == Kind::Double;
}

bool Value::asBool(bool fallback) const {
    auto* b = std::get_if<bool>(&v_);
    return b ? *b : fallback;
}

int64_t Value::asInt(int64_t fallback) const {
    if (auto* i = std::get_if<int64_t>(&v_))
        return *i;
    if (auto* d = std::get_if<double>(&v_)) {
        if (std::trunc(*d) == *d && *d >= -0x1p63 && *d < 0x1p63)
            return static_cast<int64_t>(*d);
    }
    return fallback;
}

double Value::asDouble(double fallback) const {
    if (auto* d = std::get_if<double>(&v_))
        return *d;
    if (auto* i = std::get_if<int64_t>(&v_))
        return static_cast<double>(*i);
    if (auto* u = std::get_if<uint64_t>(&v_))
        return static_cast<double>(*u);
    return fallback;
}

const std::string& Value::asString() const {
    static const std::string empty;
    auto* s = std::get_if<std::string>(&v_);
    return s ? *s : empty;
}

size_t Value::size() const {
    if (auto* a = std::get_if<Array>(&v_))
        return a->size();
    if (auto* o = std::get_if<Object>(&v_))
        return o->size();
    return 0;
}

const Value::Array& Value::elements() const {
    static const Array empty;
    auto* a = std::get_if<Array>(&v_);
    return a ? *a : empty;
}

const Value::Object& Value::members() const {
    static const Object empty;
    auto* o = std::get_if<Object>(&v_);
    return o ? *o : empty;
}

const Value& Value::at(size_t index) const {
    auto* a = std::get_if<Array>(&v_);
    return a && index < a->size() ? (*a)[index] : NullValue();
}

Value& Value::Append(Value v) {
    if (!isArray())
        v_ = Array{};
    auto& a = std::get<Array>(v_);
    a.push_back(std::move(v));
    return a.back();
}

const Value* Value::Find(std::string_view key) const {
    if (auto* o = std::get_if<Object>(&v_))
        for (auto& [k, v] : *o)
            if (k == key)
                return &v;
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(static_cast<const Value*>(this)->Find(key));
}

Value& Value::Set(std::string_view key, Value v) {
    Value& slot = (*this)[key];
    slot = std::move(v);
    return slot;
}

Value& Value::operator[](std::string_view key) {
    if (!isObject())
        v_ = Object{};
    if (Value* found = Find(key))
        return *found;
    auto& o = std::get<Object>(v_);
    o.emplace_back(std::string(key), Value());
    return o.back().second;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = Find(key);
    return found ? *found : NullValue();
}

Value Value::FromNode(Node node) {
    switch (node.kind()) {
        case Kind::Null:
            return Value();
        case Kind::Bool:
            return Value(node.GetBool());
        case Kind::Int:
            return Value(static_cast<long long>(node.GetInt()));
        case Kind::UInt:
            return Value(static_cast<unsigned long long>(node.GetUInt()));
        case Kind::Double:
            return Value(node.GetDouble());
        case Kind::String:
            return Value(node.GetString());
        case Kind::Array: {
            Array a;
            a.reserve(node.Size());
            node.ForEachElement([&](Node e) { a.push_back(FromNode(e)); });
            return Value(std::move(a));
        }
        case Kind::Object: {
            Object o;
            o.reserve(node.Size());
            node.ForEachMember(
                [&](std::string_view k, Node v) { o.emplace_back(std::string(k), FromNode(v)); });
            return Value(std::move(o));
        }
    }
    return Value();
}

std::optional<Value> Value::Parse(std::string_view text, std::string* error) {
    Document doc;
    if (!doc.Parse(text)) {
        if (error)
            *error = doc.error();
        return std::nullopt;
    }
    return FromNode(doc.root());
}

void Value::WriteTo(Writer& w) const {
    switch (kind()) {
        case Kind::Null:
            w.Null();
            break;
        case Kind::Bool:
            w.Bool(std::get<bool>(v_));
            break;
        case Kind::Int:
            w.Int(std::get<int64_t>(v_));
            break;
        case Kind::UInt:
            w.UInt(std::get<uint64_t>(v_));
            break;
        case Kind::Double:
            w.Double(std::get<double>(v_));
            break;
        case Kind::String:
            w.String(std::get<std::string>(v_));
            break;
        case Kind::Array:
            w.BeginArray();
            for (auto& e : std::get<Array>(v_))
                e.WriteTo(w);
            w.EndArray();
            break;
        case Kind::Object:
            w.BeginObject();
            for (auto& [k, v] : std::get<Object>(v_)) {
                w.Key(k);
                v.WriteTo(w);
            }
            w.EndObject();
            break;
    }
}

std::string Value::Dump(bool indented) const {
    Writer w(indented);
    WriteTo(w);
    return w.Take();
}

}  // namespace tw::json
