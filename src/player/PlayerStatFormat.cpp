#include "player/PlayerStatFormat.h"

#include <algorithm>
#include <map>
#include <span>
#include <tuple>
#include <variant>

#include "platform/json/Fields.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "player/ProfileFields.h"

using namespace tw::nrbf;

namespace {

constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// ---- the records: their class names, and their members from each record's one table ---------

template <class T>
struct Record;
template <>
struct Record<SavingButtonDetails> {
    static constexpr std::string_view kName = "SavingButtonDetails";
};
template <>
struct Record<MysteryBox> {
    static constexpr std::string_view kName = "MysteryBox";
};
template <>
struct Record<PlayerStat> {
    static constexpr std::string_view kName = "PlayerStat";
};

// Calls `f(name, member)` for each member of R in the stream's order, stopping at the first
// call that gives false; false then.
template <class R, class F>
bool EveryMember(F&& f) {
    if constexpr (std::is_same_v<R, PlayerStat>)
        return EveryProfileField([&](const auto& field) { return f(field.name, field.record); });
    else
        return std::apply(
            [&](const auto&... field) { return (f(field.name, field.member) && ...); },
            tw::json::FieldsOf<R>());
}

std::string Qualified(std::string_view type, std::string_view library) {
    return std::string(type) + ", " + std::string(library);
}

std::string ListOf(std::string_view qualifiedElement) {
    return "System.Collections.Generic.List`1[[" + std::string(qualifiedElement) + "]]";
}

// Whether a stream's library name is the game's, whatever version it carries.
bool IsGameLibrary(std::string_view library) {
    std::string_view game = kPlayerStatLibrary.substr(0, kPlayerStatLibrary.find(','));
    return library.substr(0, library.find(',')) == game;
}

// ---- encoding and decoding of each member type ----------------------------------------------

// The path of the value being encoded or decoded ("levelOptions/2/name"), kept only while
// someone needs it.
class Path {
public:
    explicit Path(bool kept) : kept_(kept) {}
    // Enters a member or an element; Leave(mark) returns to where Enter was called.
    size_t Enter(std::string_view name) {
        size_t mark = text_.size();
        if (kept_) {
            if (mark)
                text_ += '/';
            text_ += name;
        }
        return mark;
    }
    size_t Enter(size_t index) { return kept_ ? Enter(std::to_string(index)) : 0; }
    void Leave(size_t mark) { text_.resize(mark); }
    const std::string& text() const { return text_; }
    bool kept() const { return kept_; }

private:
    bool kept_;
    std::string text_;
};

struct Encoder {
    Graph graph;
    std::map<std::string, std::shared_ptr<const ClassType>, std::less<>> types;
    const std::vector<std::string>& otherForm;
    Path path{!otherForm.empty()};

    // Whether the empty value at the current path is written in its other form.
    bool OtherForm() const {
        return path.kept() && std::binary_search(otherForm.begin(), otherForm.end(), path.text());
    }

    // The class type of that name, made once per stream so that repeats refer back to it.
    template <class Make>
    std::shared_ptr<const ClassType> Type(std::string_view name, Make make) {
        auto it = types.find(name);
        if (it == types.end())
            it = types.emplace(std::string(name), make()).first;
        return it->second;
    }
};

struct Decoder {
    Decoder(const Graph& g, size_t b) : graph(g), budget(b) {}

    const Graph& graph;
    // What decoding may still copy out of the graph, so that objects referenced many times
    // cannot multiply into more memory than the input's size allows.
    size_t budget;
    Path path{true};
    std::vector<std::string> otherForm;

    bool Spend(size_t n) {
        if (n > budget)
            return false;
        budget -= n;
        return true;
    }
    // The empty value at the current path came in its other form.
    bool NoteOtherForm() {
        if (!Spend(path.text().size() + sizeof(std::string)))
            return false;
        otherForm.push_back(path.text());
        return true;
    }
};

template <class M>
struct Codec;

template <class R>
Value EncodeRecord(Encoder& e, const R& record);
template <class R>
bool DecodeRecord(Decoder& d, const Value& v, R& out);

template <class P, PrimitiveType kType>
struct PrimitiveCodec {
    static MemberType Type() { return MemberType::Of(kType); }
    static Value Encode(Encoder&, P v) { return v; }
    static bool Decode(Decoder&, const Value& v, P& out) {
        auto* p = std::get_if<P>(&v);
        if (!p)
            return false;
        out = *p;
        return true;
    }
};

template <>
struct Codec<int32_t> : PrimitiveCodec<int32_t, PrimitiveType::Int32> {};
template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean> {};

template <>
struct Codec<std::string> {
    static MemberType Type() { return MemberType::String(); }
    static Value Encode(Encoder& e, const std::string& s) {
        if (s.empty() && e.OtherForm())
            return Null{};
        return e.graph.Add(s);
    }
    static bool Decode(Decoder& d, const Value& v, std::string& out) {
        if (std::holds_alternative<Null>(v)) {
            out.clear();
            return d.NoteOtherForm();
        }
        auto* s = d.graph.StringAt(v);
        if (!s || !d.Spend(s->size()))
            return false;
        out = *s;
        return true;
    }
};

// A generic list: its backing array `_items` (exactly as long as the list here), `_size` and
// `_version`.
Value EncodeList(Encoder& e, const std::string& listName, MemberType itemsType, ArrayObject items) {
    auto type = e.Type(listName, [&] {
        return std::make_shared<const ClassType>(
            ClassType{listName,
                      {},
                      {{"_items", itemsType},
                       {"_size", MemberType::Of(PrimitiveType::Int32)},
                       {"_version", MemberType::Of(PrimitiveType::Int32)}}});
    });
    auto size = static_cast<int32_t>(items.Count());
    Value array = e.graph.Add(std::move(items));
    return e.graph.Add(ClassObject{type, {array, size, size}});
}

// The first `_size` elements of a list's backing array; a null list has none.
bool DecodeList(Decoder& d, const Value& v, std::span<const Value>& items) {
    items = {};
    if (std::holds_alternative<Null>(v))
        return d.NoteOtherForm();
    const ClassObject* list = d.graph.ClassAt(v);
    if (!list || !list->type->name.starts_with("System.Collections.Generic.List`1[["))
        return false;
    const Value* itemsValue = list->Find("_items");
    const Value* sizeValue = list->Find("_size");
    if (!itemsValue || !sizeValue || !std::holds_alternative<int32_t>(*sizeValue))
        return false;
    const ArrayObject* array = d.graph.ArrayAt(*itemsValue);
    int32_t size = std::get<int32_t>(*sizeValue);
    if (!array || array->lengths.size() != 1 || !array->packed.empty() || size < 0 ||
        static_cast<size_t>(size) > array->items.size())
        return false;
    items = std::span<const Value>(array->items).first(static_cast<size_t>(size));
    return true;
}

template <>
struct Codec<std::vector<std::string>> {
    static std::string Name() { return ListOf(Qualified("System.String", kCoreLibrary)); }
    static MemberType Type() { return MemberType::SystemClass(Name()); }
    static Value Encode(Encoder& e, const std::vector<std::string>& list) {
        if (list.empty() && e.OtherForm())
            return Null{};
        std::vector<Value> items;
        for (size_t i = 0; i < list.size(); ++i) {
            size_t mark = e.path.Enter(i);
            items.push_back(Codec<std::string>::Encode(e, list[i]));
            e.path.Leave(mark);
        }
        return EncodeList(e, Name(), MemberType::StringArray(),
                          ArrayObject::Of(MemberType::String(), std::move(items)));
    }
    static bool Decode(Decoder& d, const Value& v, std::vector<std::string>& out) {
        std::span<const Value> items;
        if (!DecodeList(d, v, items) || !d.Spend(items.size() * sizeof(std::string)))
            return false;
        out.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            size_t mark = d.path.Enter(i);
            if (!Codec<std::string>::Decode(d, items[i], out[i]))
                return false;
            d.path.Leave(mark);
        }
        return true;
    }
};

template <class R>
struct RecordListCodec {
    static std::string Name() { return ListOf(Qualified(Record<R>::kName, kPlayerStatLibrary)); }
    static MemberType Type() { return MemberType::SystemClass(Name()); }
    static Value Encode(Encoder& e, const std::vector<R>& list) {
        if (list.empty() && e.OtherForm())
            return Null{};
        std::vector<Value> items;
        for (size_t i = 0; i < list.size(); ++i) {
            size_t mark = e.path.Enter(i);
            items.push_back(EncodeRecord(e, list[i]));
            e.path.Leave(mark);
        }
        std::string element(Record<R>::kName);
        return EncodeList(
            e, Name(), MemberType::Class(element + "[]", std::string(kPlayerStatLibrary)),
            ArrayObject::Of(MemberType::Class(element, std::string(kPlayerStatLibrary)),
                            std::move(items)));
    }
    static bool Decode(Decoder& d, const Value& v, std::vector<R>& out) {
        std::span<const Value> items;
        if (!DecodeList(d, v, items))
            return false;
        out.clear();
        for (size_t i = 0; i < items.size(); ++i) {
            size_t mark = d.path.Enter(i);
            R r;
            if (!DecodeRecord(d, items[i], r))
                return false;
            out.push_back(std::move(r));
            d.path.Leave(mark);
        }
        return true;
    }
};

template <>
struct Codec<std::vector<SavingButtonDetails>> : RecordListCodec<SavingButtonDetails> {};
template <>
struct Codec<std::vector<MysteryBox>> : RecordListCodec<MysteryBox> {};

template <size_t N>
struct Codec<std::array<int32_t, N>> {
    static MemberType Type() { return MemberType::ArrayOf(PrimitiveType::Int32); }
    static Value Encode(Encoder& e, const std::array<int32_t, N>& values) {
        std::string packed;
        for (int32_t v : values)
            for (int i = 0; i < 4; ++i)
                packed.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        return e.graph.Add(
            ArrayObject::Packed(PrimitiveType::Int32, PackedBytes(std::move(packed))));
    }
    // A null array keeps the record's creation values.
    static bool Decode(Decoder& d, const Value& v, std::array<int32_t, N>& out) {
        if (std::holds_alternative<Null>(v))
            return true;
        const ArrayObject* a = d.graph.ArrayAt(v);
        if (!a || a->element != MemberType::Of(PrimitiveType::Int32) || a->Count() != N)
            return false;
        for (size_t i = 0; i < N; ++i) {
            uint32_t u = 0;
            for (size_t b = 0; b < 4; ++b)
                u |= static_cast<uint32_t>(static_cast<uint8_t>(a->packed[4 * i + b])) << (8 * b);
            out[i] = static_cast<int32_t>(u);
        }
        return true;
    }
};

template <size_t N>
struct Codec<std::array<std::string, N>> {
    static MemberType Type() { return MemberType::StringArray(); }
    static Value Encode(Encoder& e, const std::array<std::string, N>& values) {
        std::vector<Value> items;
        for (size_t i = 0; i < N; ++i) {
            size_t mark = e.path.Enter(i);
            items.push_back(Codec<std::string>::Encode(e, values[i]));
            e.path.Leave(mark);
        }
        return e.graph.Add(ArrayObject::Of(MemberType::String(), std::move(items)));
    }
    // A null array keeps the record's creation values.
    static bool Decode(Decoder& d, const Value& v, std::array<std::string, N>& out) {
        if (std::holds_alternative<Null>(v))
            return true;
        const ArrayObject* a = d.graph.ArrayAt(v);
        if (!a || a->element.kind != BinaryType::String || a->items.size() != N)
            return false;
        for (size_t i = 0; i < N; ++i) {
            size_t mark = d.path.Enter(i);
            if (!Codec<std::string>::Decode(d, a->items[i], out[i]))
                return false;
            d.path.Leave(mark);
        }
        return true;
    }
};

template <>
struct Codec<std::vector<uint8_t>> {
    static MemberType Type() { return MemberType::ArrayOf(PrimitiveType::Byte); }
    static Value Encode(Encoder& e, const std::vector<uint8_t>& bytes) {
        if (bytes.empty())
            return e.OtherForm() ? e.graph.Add(ArrayObject::Packed(PrimitiveType::Byte, {}))
                                 : Value{Null{}};
        // Borrowed, not copied: the graph lives only while the record is written.
        return e.graph.Add(ArrayObject::Packed(
            PrimitiveType::Byte,
            PackedBytes::Borrow({reinterpret_cast<const char*>(bytes.data()), bytes.size()})));
    }
    static bool Decode(Decoder& d, const Value& v, std::vector<uint8_t>& out) {
        out.clear();
        if (std::holds_alternative<Null>(v))
            return true;
        const ArrayObject* a = d.graph.ArrayAt(v);
        if (!a || a->element != MemberType::Of(PrimitiveType::Byte) || a->lengths.size() != 1 ||
            !d.Spend(a->packed.size()))
            return false;
        out.assign(a->packed.view().begin(), a->packed.view().end());
        return !out.empty() || d.NoteOtherForm();
    }
};

// ---- records ---------------------------------------------------------------------------------

template <class R>
std::shared_ptr<const ClassType> ClassTypeOf(Encoder& e) {
    return e.Type(Record<R>::kName, [] {
        auto type = std::make_shared<ClassType>();
        type->name = Record<R>::kName;
        type->library = kPlayerStatLibrary;
        EveryMember<R>([&](std::string_view name, auto member) {
            using M = std::remove_cvref_t<decltype(std::declval<R&>().*member)>;
            type->members.push_back({std::string(name), Codec<M>::Type()});
            return true;
        });
        return std::shared_ptr<const ClassType>(std::move(type));
    });
}

template <class R>
Value EncodeRecord(Encoder& e, const R& record) {
    ClassObject obj{ClassTypeOf<R>(e), {}};
    EveryMember<R>([&](std::string_view name, auto member) {
        using M = std::remove_cvref_t<decltype(record.*member)>;
        size_t mark = e.path.Enter(name);
        obj.values.push_back(Codec<M>::Encode(e, record.*member));
        e.path.Leave(mark);
        return true;
    });
    return e.graph.Add(std::move(obj));
}

template <class R>
bool DecodeRecord(Decoder& d, const Value& v, R& out) {
    const ClassObject* obj = d.graph.ClassAt(v);
    if (!obj || obj->type->name != Record<R>::kName || !IsGameLibrary(obj->type->library) ||
        !d.Spend(sizeof(R)))
        return false;
    return EveryMember<R>([&](std::string_view name, auto member) {
        using M = std::remove_cvref_t<decltype(out.*member)>;
        const Value* value = obj->Find(name);
        if (!value)
            return false;
        size_t mark = d.path.Enter(name);
        if (!Codec<M>::Decode(d, *value, out.*member))
            return false;
        d.path.Leave(mark);
        return true;
    });
}

}  // namespace

bool SerializePlayerStat(const PlayerStat& stat, std::string& out) {
    Encoder e{{}, {}, stat.otherFormEmpties};
    e.graph.root = std::get<Ref>(EncodeRecord(e, stat));
    out.clear();
    return Write(e.graph, out);
}

std::string SerializePlayerStat(const PlayerStat& stat) {
    std::string out;
    if (!SerializePlayerStat(stat, out))
        out.clear();
    return out;
}

std::optional<PlayerStat> DeserializePlayerStat(std::string_view bytes) {
    auto graph = Read(bytes);
    if (!graph)
        return std::nullopt;
    Decoder d{*graph, 4 * bytes.size() + 64 * 1024};
    PlayerStat stat;
    if (!DecodeRecord(d, Value{graph->root}, stat))
        return std::nullopt;
    std::sort(d.otherForm.begin(), d.otherForm.end());
    stat.otherFormEmpties = std::move(d.otherForm);
    return stat;
}
