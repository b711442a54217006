// Reading records from JSON text and writing them back, driven by their TW_JSON_FIELDS lists.
//
// Reading maps an object's members onto the fields by key (case-sensitive). A missing key
// keeps the field's default, an unknown key is ignored, a later duplicate wins, arrays keep
// document order and null keeps the default (or empties an optional or a shared pointer).
// A value of the wrong type leaves its field at the default and is reported in the Status
// with its place in the document; the rest of the document is still read, and the caller
// decides whether to keep the result. Integers accept whole numbers written with a fraction
// part (3.0) and refuse fractions and values out of the field's range.
//
// Field types: bool, integers, enums (as their number), float, double, std::string, Text
// (kept in the current TextStore when there is one), std::vector, std::optional,
// std::shared_ptr (null when absent), json::Value (any JSON) and records; std::array is
// written (as an array), not read.
#pragma once

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/Fields.h"
#include "platform/json/LooseNumber.h"
#include "platform/json/Node.h"
#include "platform/json/Status.h"
#include "platform/json/Text.h"
#include "platform/json/Value.h"
#include "platform/json/Writer.h"

namespace tw::json {

template <class T>
void ReadNode(Node node, T& out, Status& status);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsFixedArray : std::false_type {};
template <class T, size_t N>
struct IsFixedArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsLoose : std::false_type {};
template <class T>
struct IsLoose<LooseNumber<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupported = false;

inline void TypeError(Status& status, const char* expected, Node found) {
    status.Add("", std::string("expected ") + expected + ", found " + KindName(found.kind()));
}

template <class T>
void ReadInteger(Node n, T& out, Status& status) {
    using Limits = std::numeric_limits<T>;
    switch (n.kind()) {
        case Kind::Int: {
            int64_t v = n.GetInt();
            if constexpr (std::is_signed_v<T>) {
                if (v >= int64_t{Limits::min()} && v <= int64_t{Limits::max()}) {
                    out = static_cast<T>(v);
                    return;
                }
            } else if (v >= 0 && static_cast<uint64_t>(v) <= uint64_t{Limits::max()}) {
                out = static_cast<T>(v);
                return;
            }
            break;
        }
        case Kind::UInt: {
            uint64_t v = n.GetUInt();
            if (v <= static_cast<uint64_t>(Limits::max())) {
                out = static_cast<T>(v);
                return;
            }
            break;
        }
        case Kind::Double: {
            double d = n.GetDouble();
            if (std::trunc(d) != d) {
                status.Add("", "expected an integer, found a fraction");
                return;
            }
            if (d >= static_cast<double>(Limits::min()) &&
                d < static_cast<double>(Limits::max()) + 1.0) {
                out = static_cast<T>(d);
                return;
            }
            break;
        }
        default:
            TypeError(status, "an integer", n);
            return;
    }
    status.Add("", "integer out of range");
}

// Reads one member's value into its field; issues found below get the key in their path.
template <class M>
TW_JSON_INLINE void ReadMember(Node value, M& field, std::string_view key, Status& status) {
    // Most members of a content document are texts: kept in place, with nothing to report.
    if constexpr (std::is_same_v<M, Text>) {
        if (TextStore* store = TextStore::Current(); store && value.IsString()) {
            store->Keep(value.GetString(), field);
            return;
        }
    }
    size_t mark = status.issues().size();
    ReadNode(value, field, status);
    if (status.issues().size() != mark)
        status.PrefixFrom(mark, key);
}

template <class T, size_t I>
void ReadField(T& out, Node value, Status& status) {
    constexpr auto field = std::get<I>(FieldsOf<T>());
    ReadMember(value, out.*(field.member), field.name, status);
}

template <class T>
struct RecordTable {
    static constexpr size_t N = std::tuple_size_v<decltype(FieldsOf<T>())>;
    using Reader = void (*)(T&, Node, Status&);

    template <size_t... I>
    static constexpr std::array<std::string_view, N> Names(std::index_sequence<I...>) {
        constexpr auto fields = FieldsOf<T>();
        return {std::get<I>(fields).name...};
    }
    template <size_t... I>
    static constexpr std::array<Reader, N> Readers(std::index_sequence<I...>) {
        return {&ReadField<T, I>...};
    }
    static constexpr std::array<std::string_view, N> names = Names(std::make_index_sequence<N>{});
    static constexpr std::array<Reader, N> readers = Readers(std::make_index_sequence<N>{});
};

template <class W>
TW_JSON_INLINE W LoadWord(const char* at) {
    W w;
    std::memcpy(&w, at, sizeof w);
    return w;
}

// Whether the N bytes at `a` equal those at `b` (a field name, known when compiling): a few
// word compares, overlapping at the end, in place of a call to memcmp.
template <size_t N>
TW_JSON_INLINE bool SameBytes(const char* a, const char* b) {
    if constexpr (N >= 8) {
        uint64_t differ = LoadWord<uint64_t>(a + N - 8) ^ LoadWord<uint64_t>(b + N - 8);
        for (size_t i = 0; i + 8 < N; i += 8)
            differ |= LoadWord<uint64_t>(a + i) ^ LoadWord<uint64_t>(b + i);
        return differ == 0;
    } else if constexpr (N >= 4) {
        return ((LoadWord<uint32_t>(a) ^ LoadWord<uint32_t>(b)) |
                (LoadWord<uint32_t>(a + N - 4) ^ LoadWord<uint32_t>(b + N - 4))) == 0;
    } else if constexpr (N >= 2) {
        return ((LoadWord<uint16_t>(a) ^ LoadWord<uint16_t>(b)) |
                (LoadWord<uint16_t>(a + N - 2) ^ LoadWord<uint16_t>(b + N - 2))) == 0;
    } else {
        return N == 0 || a[0] == b[0];
    }
}

// The member under the cursor when it is field I: read it and move on.
template <class T, size_t I>
TW_JSON_INLINE bool ReadIfNext(Node::MemberCursor& m, T& out, Status& status) {
    constexpr auto field = std::get<I>(FieldsOf<T>());
    constexpr size_t length = field.name.size();
    if (m.done())
        return false;
    std::string_view key = m.key();
    if (key.size() != length || !SameBytes<length>(key.data(), field.name.data()))
        return false;
    ReadMember(m.value(), out.*(field.member), field.name, status);
    m.next();
    return true;
}

template <class T, size_t... I>
inline void ReadInDeclaredOrder(Node::MemberCursor& m, T& out, Status& status,
                                std::index_sequence<I...>) {
    (void)(ReadIfNext<T, I>(m, out, status) && ...);
}

template <class T>
void ReadRecord(Node n, T& out, Status& status) {
    if (!n.IsObject()) {
        TypeError(status, "an object", n);
        return;
    }
    using Table = RecordTable<T>;
    Node::MemberCursor m = n.Members();
    // Members usually come in the declared order: read that run straight through, then
    // whatever follows it (other orders, unknown keys, duplicates) by name.
    ReadInDeclaredOrder(m, out, status, std::make_index_sequence<Table::N>{});
    for (; !m.done(); m.next()) {
        std::string_view key = m.key();
        size_t i = 0;
        while (i < Table::N && Table::names[i] != key)
            ++i;
        if (i < Table::N)
            Table::readers[i](out, m.value(), status);
    }
}

template <class V>
void ReadArray(Node n, V& out, Status& status) {
    static_assert(!std::is_same_v<typename V::value_type, bool>, "use std::vector<char> for flags");
    if (!n.IsArray()) {
        TypeError(status, "an array", n);
        return;
    }
    out.clear();
    out.reserve(n.Size());
    // Each element is made just before it is read, while its memory is at hand.
    n.ForEachElement([&](Node e) {
        size_t mark = status.issues().size();
        ReadNode(e, out.emplace_back(), status);
        if (status.issues().size() != mark)
            status.PrefixFrom(mark, std::to_string(out.size() - 1));
    });
}

}  // namespace detail

// Maps an already parsed value onto `out`, adding what is wrong to `status`.
template <class T>
void ReadNode(Node n, T& out, Status& status) {
    if constexpr (std::is_same_v<T, Value>) {
        out = Value::FromNode(n);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (n.IsString()) {
            std::string_view text = n.GetString();
            out.clear();
            out.append(text.data(), text.size());
        } else if (!n.IsNull())
            detail::TypeError(status, "a string", n);
    } else if constexpr (std::is_same_v<T, Text>) {
        if (n.IsString()) {
            if (TextStore* store = TextStore::Current())
                store->Keep(n.GetString(), out);
            else
                out = Text(n.GetString());
        } else if (!n.IsNull())
            detail::TypeError(status, "a string", n);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!n.IsNull())
            detail::ReadArray(n, out, status);
    } else if constexpr (detail::IsLoose<T>::value) {
        Kind k = n.kind();
        if (k == Kind::Double || k == Kind::Int || k == Kind::UInt)
            ReadNode(n, out.value, status);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (n.IsNull())
            out.reset();
        else
            ReadNode(n, out.emplace(), status);
    } else if constexpr (detail::IsShared<T>::value) {
        if (n.IsNull()) {
            out.reset();
            return;
        }
        auto made = std::make_shared<std::remove_const_t<typename T::element_type>>();
        ReadNode(n, *made, status);
        out = std::move(made);
    } else if constexpr (Record<T>) {
        if (!n.IsNull())
            detail::ReadRecord(n, out, status);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (n.IsBool())
            out = n.GetBool();
        else if (!n.IsNull())
            detail::TypeError(status, "a boolean", n);
    } else if constexpr (std::is_enum_v<T>) {
        if (n.IsNull())
            return;
        std::underlying_type_t<T> raw{};
        size_t before = status.errorCount();
        detail::ReadInteger(n, raw, status);
        if (status.errorCount() == before)
            out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (!n.IsNull())
            detail::ReadInteger(n, out, status);
    } else if constexpr (std::is_floating_point_v<T>) {
        Kind k = n.kind();
        if (k == Kind::Double || k == Kind::Int || k == Kind::UInt)
            out = static_cast<T>(n.GetDouble());
        else if (k != Kind::Null)
            detail::TypeError(status, "a number", n);
    } else {
        static_assert(detail::kUnsupported<T>, "this type has no JSON form");
    }
}

// Parses `text` and maps it onto `out`. A text that does not parse leaves `out` untouched.
template <class T>
Status Read(std::string_view text, T& out) {
    Document doc;
    if (!doc.Parse(text))
        return Status::Error("not valid JSON: " + doc.error());
    Status status;
    ReadNode(doc.root(), out, status);
    return status;
}

template <class T>
void WriteValue(Writer& w, const T& v);

// Writes each field of `record` as a key and its value, in declared order, into the object
// `w` is writing.
template <Record T>
void WriteFields(Writer& w, const T& record) {
    std::apply(
        [&](const auto&... field) {
            ((w.Key(field.name), WriteValue(w, record.*(field.member))), ...);
        },
        FieldsOf<T>());
}

// Writes `value` with `w`: records as objects with every field in declared order.
template <class T>
void WriteValue(Writer& w, const T& v) {
    if constexpr (std::is_same_v<T, Value>) {
        v.WriteTo(w);
    } else if constexpr (std::is_same_v<T, bool>) {
        w.Bool(v);
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(w, static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        w.Int(v);
    } else if constexpr (std::is_integral_v<T>) {
        w.UInt(v);
    } else if constexpr (detail::IsLoose<T>::value) {
        WriteValue(w, v.value);
    } else if constexpr (std::is_same_v<T, float>) {
        w.Float(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        w.Double(static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Text>) {
        w.String(v);
    } else if constexpr (detail::IsVector<T>::value || detail::IsFixedArray<T>::value) {
        w.BeginArray();
        for (const auto& e : v)
            WriteValue(w, e);
        w.EndArray();
    } else if constexpr (detail::IsOptional<T>::value || detail::IsShared<T>::value) {
        if (v)
            WriteValue(w, *v);
        else
            w.Null();
    } else if constexpr (Record<T>) {
        w.BeginObject();
        WriteFields(w, v);
        w.EndObject();
    } else {
        static_assert(detail::kUnsupported<T>, "this type has no JSON form");
    }
}

// The JSON text of `value`, compact or indented.
template <class T>
std::string Write(const T& value, bool indented = false) {
    Writer w(indented);
    WriteValue(w, value);
    return w.Take();
}

}  // namespace tw::json
