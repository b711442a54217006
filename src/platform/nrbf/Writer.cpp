#include "platform/nrbf/Writer.h"

#include <bit>
#include <deque>
#include <limits>
#include <map>

#include "platform/nrbf/RecordType.h"

namespace tw::nrbf {
namespace {

constexpr size_t kMaxLength = std::numeric_limits<int32_t>::max();

void PutByte(std::string& out, uint8_t b) {
    out.push_back(static_cast<char>(b));
}

template <class U>
void PutLittleEndian(std::string& out, U v) {
    for (size_t i = 0; i < sizeof(U); ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutInt32(std::string& out, int32_t v) {
    PutLittleEndian(out, static_cast<uint32_t>(v));
}

void PutRecord(std::string& out, RecordType type) {
    PutByte(out, static_cast<uint8_t>(type));
}

// A length-prefixed string: the byte count in 7-bit groups, low group first, then the bytes.
bool PutString(std::string& out, std::string_view s) {
    if (s.size() > kMaxLength)
        return false;
    auto n = static_cast<uint32_t>(s.size());
    do {
        uint8_t b = n & 0x7F;
        n >>= 7;
        PutByte(out, n ? (b | 0x80) : b);
    } while (n);
    out.append(s);
    return true;
}

bool PutChar(std::string& out, char32_t c) {
    if (c < 0x80) {
        PutByte(out, static_cast<uint8_t>(c));
    } else if (c < 0x800) {
        PutByte(out, 0xC0 | (c >> 6));
        PutByte(out, 0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        PutByte(out, 0xE0 | (c >> 12));
        PutByte(out, 0x80 | ((c >> 6) & 0x3F));
        PutByte(out, 0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        PutByte(out, 0xF0 | (c >> 18));
        PutByte(out, 0x80 | ((c >> 12) & 0x3F));
        PutByte(out, 0x80 | ((c >> 6) & 0x3F));
        PutByte(out, 0x80 | (c & 0x3F));
    } else {
        return false;
    }
    return true;
}

bool PutPrimitive(std::string& out, const Value& value) {
    return std::visit(
        [&](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Null> || std::is_same_v<T, Ref>) {
                return false;
            } else if constexpr (std::is_same_v<T, bool>) {
                PutByte(out, v ? 1 : 0);
            } else if constexpr (std::is_same_v<T, float>) {
                PutLittleEndian(out, std::bit_cast<uint32_t>(v));
            } else if constexpr (std::is_same_v<T, double>) {
                PutLittleEndian(out, std::bit_cast<uint64_t>(v));
            } else if constexpr (std::is_same_v<T, char32_t>) {
                return PutChar(out, v);
            } else if constexpr (std::is_same_v<T, Decimal>) {
                return PutString(out, v.text);
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                PutLittleEndian(out, static_cast<uint64_t>(v.ticks));
            } else if constexpr (std::is_same_v<T, DateTime>) {
                PutLittleEndian(out, v.bits);
            } else {
                PutLittleEndian(out, static_cast<std::make_unsigned_t<T>>(v));
            }
            return true;
        },
        value);
}

bool IsOffset(ArrayShape s) {
    return s == ArrayShape::SingleOffset || s == ArrayShape::JaggedOffset ||
           s == ArrayShape::RectangularOffset;
}

class StreamWriter {
public:
    StreamWriter(const Graph& g, std::string& out) : g_(g), out_(out), ids_(g.objects.size(), 0) {}

    bool Run() {
        if (g_.root.index >= g_.objects.size())
            return false;
        out_.reserve(out_.size() + EstimatedSize());
        int32_t rootId = Assign(g_.root.index);
        PutRecord(out_, RecordType::SerializedStreamHeader);
        PutInt32(out_, rootId);
        PutInt32(out_, -1);
        PutInt32(out_, 1);
        PutInt32(out_, 0);
        if (!WriteObject(g_.root.index))
            return false;
        while (!pending_.empty()) {
            size_t next = pending_.front();
            pending_.pop_front();
            if (!WriteObject(next))
                return false;
        }
        PutRecord(out_, RecordType::MessageEnd);
        return true;
    }

private:
    // Enough for the stream in one allocation: its bulk, plus room for the records' framing.
    size_t EstimatedSize() const {
        size_t size = 64;
        for (auto& obj : g_.objects) {
            size += 64;
            if (auto* s = std::get_if<std::string>(&obj))
                size += s->size();
            if (auto* a = std::get_if<ArrayObject>(&obj))
                size += a->packed.size() + 8 * a->items.size();
            if (auto* c = std::get_if<ClassObject>(&obj))
                size += 8 * c->values.size();
        }
        return size;
    }

    int32_t Assign(size_t index) { return ids_[index] = nextId_++; }

    bool WriteObject(size_t index) {
        int32_t id = ids_[index];
        const Object& obj = g_.objects[index];
        if (auto* s = std::get_if<std::string>(&obj)) {
            PutRecord(out_, RecordType::BinaryObjectString);
            PutInt32(out_, id);
            return PutString(out_, *s);
        }
        if (auto* c = std::get_if<ClassObject>(&obj))
            return WriteClass(id, *c);
        return WriteArray(id, std::get<ArrayObject>(obj));
    }

    // The id of a library, writing its record first when it is new.
    int32_t Library(const std::string& name) {
        auto [it, added] = libraries_.try_emplace(name, 0);
        if (added) {
            it->second = nextId_++;
            PutRecord(out_, RecordType::BinaryLibrary);
            PutInt32(out_, it->second);
            PutString(out_, name);
        }
        return it->second;
    }

    bool ValidType(const MemberType& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return IsValuePrimitive(t.primitive);
            case BinaryType::SystemClass:
                return !t.typeName.empty();
            case BinaryType::Class:
                return !t.typeName.empty() && !t.library.empty();
            default:
                return t.kind <= BinaryType::PrimitiveArray;
        }
    }

    bool PutTypeInfo(const MemberType& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                PutByte(out_, static_cast<uint8_t>(t.primitive));
                return true;
            case BinaryType::SystemClass:
                return PutString(out_, t.typeName);
            case BinaryType::Class:
                if (!PutString(out_, t.typeName))
                    return false;
                PutInt32(out_, libraries_.at(t.library));
                return true;
            default:
                return true;
        }
    }

    bool WriteClass(int32_t id, const ClassObject& c) {
        if (!c.type || c.values.size() != c.type->members.size())
            return false;
        const ClassType& type = *c.type;
        if (auto known = described_.find(&type); known != described_.end()) {
            PutRecord(out_, RecordType::ClassWithId);
            PutInt32(out_, id);
            PutInt32(out_, known->second);
        } else {
            for (auto& m : type.members) {
                if (!ValidType(m.type))
                    return false;
                if (m.type.kind == BinaryType::Class)
                    Library(m.type.library);
            }
            int32_t libraryId = type.library.empty() ? 0 : Library(type.library);
            PutRecord(out_, type.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                                 : RecordType::ClassWithMembersAndTypes);
            PutInt32(out_, id);
            if (!PutString(out_, type.name))
                return false;
            PutInt32(out_, static_cast<int32_t>(type.members.size()));
            for (auto& m : type.members)
                if (!PutString(out_, m.name))
                    return false;
            for (auto& m : type.members)
                PutByte(out_, static_cast<uint8_t>(m.type.kind));
            for (auto& m : type.members)
                if (!PutTypeInfo(m.type))
                    return false;
            if (libraryId)
                PutInt32(out_, libraryId);
            described_.emplace(&type, id);
        }
        for (size_t i = 0; i < c.values.size(); ++i)
            if (!WriteValue(type.members[i].type, c.values[i]))
                return false;
        return true;
    }

    bool WellFormed(const ArrayObject& a) {
        if (a.lengths.empty() || a.lengths.size() > 32)
            return false;
        if (a.lowerBounds.size() != (IsOffset(a.shape) ? a.lengths.size() : 0))
            return false;
        if (!ValidType(a.element))
            return false;
        uint64_t count = 1;
        for (int32_t n : a.lengths) {
            if (n < 0)
                return false;
            count *= static_cast<uint64_t>(n);
            if (count > kMaxLength)
                return false;
        }
        size_t width =
            a.element.kind == BinaryType::Primitive ? FixedWidth(a.element.primitive) : 0;
        if (width)
            return a.items.empty() && a.packed.size() == count * width;
        return a.packed.empty() && a.items.size() == count;
    }

    bool WriteArray(int32_t id, const ArrayObject& a) {
        if (!WellFormed(a))
            return false;
        bool single = a.shape == ArrayShape::Single && a.lengths.size() == 1;
        if (single && a.element.kind == BinaryType::Primitive) {
            PutRecord(out_, RecordType::ArraySinglePrimitive);
            PutInt32(out_, id);
            PutInt32(out_, a.lengths[0]);
            PutByte(out_, static_cast<uint8_t>(a.element.primitive));
        } else if (single &&
                   (a.element.kind == BinaryType::String || a.element.kind == BinaryType::Object)) {
            PutRecord(out_, a.element.kind == BinaryType::String ? RecordType::ArraySingleString
                                                                 : RecordType::ArraySingleObject);
            PutInt32(out_, id);
            PutInt32(out_, a.lengths[0]);
        } else {
            if (a.element.kind == BinaryType::Class)
                Library(a.element.library);
            PutRecord(out_, RecordType::BinaryArray);
            PutInt32(out_, id);
            PutByte(out_, static_cast<uint8_t>(a.shape));
            PutInt32(out_, static_cast<int32_t>(a.lengths.size()));
            for (int32_t n : a.lengths)
                PutInt32(out_, n);
            for (int32_t b : a.lowerBounds)
                PutInt32(out_, b);
            PutByte(out_, static_cast<uint8_t>(a.element.kind));
            if (!PutTypeInfo(a.element))
                return false;
        }
        if (!a.packed.empty()) {
            out_.append(a.packed.view());
            return true;
        }
        for (size_t i = 0; i < a.items.size();) {
            if (!std::holds_alternative<Null>(a.items[i]) ||
                a.element.kind == BinaryType::Primitive) {
                if (!WriteValue(a.element, a.items[i]))
                    return false;
                ++i;
                continue;
            }
            size_t run = 1;
            while (i + run < a.items.size() && std::holds_alternative<Null>(a.items[i + run]))
                ++run;
            if (run == 1) {
                PutRecord(out_, RecordType::ObjectNull);
            } else if (run < 256) {
                PutRecord(out_, RecordType::ObjectNullMultiple256);
                PutByte(out_, static_cast<uint8_t>(run));
            } else {
                PutRecord(out_, RecordType::ObjectNullMultiple);
                PutInt32(out_, static_cast<int32_t>(run));
            }
            i += run;
        }
        return true;
    }

    // Whether an object of the graph may stand where `type` is declared.
    bool Fits(const MemberType& type, const Object& obj) {
        if (type.kind == BinaryType::Object)
            return true;
        if (std::holds_alternative<std::string>(obj))
            return type.kind == BinaryType::String;
        if (std::holds_alternative<ClassObject>(obj))
            return type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class;
        const MemberType& e = std::get<ArrayObject>(obj).element;
        switch (type.kind) {
            case BinaryType::ObjectArray:
                return e.kind == BinaryType::Object;
            case BinaryType::StringArray:
                return e.kind == BinaryType::String;
            case BinaryType::PrimitiveArray:
                return e.kind == BinaryType::Primitive && e.primitive == type.primitive;
            default:
                return type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class;
        }
    }

    bool WriteValue(const MemberType& type, const Value& value) {
        if (type.kind == BinaryType::Primitive)
            return PrimitiveTypeOf(value) == type.primitive && PutPrimitive(out_, value);
        if (std::holds_alternative<Null>(value)) {
            PutRecord(out_, RecordType::ObjectNull);
            return true;
        }
        if (auto* ref = std::get_if<Ref>(&value)) {
            if (ref->index >= g_.objects.size())
                return false;
            const Object& obj = g_.objects[ref->index];
            if (!Fits(type, obj))
                return false;
            if (ids_[ref->index] == 0) {
                Assign(ref->index);
                if (std::holds_alternative<std::string>(obj))
                    return WriteObject(ref->index);
                pending_.push_back(ref->index);
            }
            PutRecord(out_, RecordType::MemberReference);
            PutInt32(out_, ids_[ref->index]);
            return true;
        }
        // A boxed primitive stands only where any object may.
        if (type.kind != BinaryType::Object)
            return false;
        PutRecord(out_, RecordType::MemberPrimitiveTyped);
        PutByte(out_, static_cast<uint8_t>(PrimitiveTypeOf(value)));
        return PutPrimitive(out_, value);
    }

    const Graph& g_;
    std::string& out_;
    std::vector<int32_t> ids_;
    std::deque<size_t> pending_;
    std::map<std::string, int32_t> libraries_;
    std::map<const ClassType*, int32_t> described_;
    int32_t nextId_ = 1;
};

}  // namespace

bool Write(const Graph& graph, std::string& out) {
    return StreamWriter(graph, out).Run();
}

std::optional<std::string> Write(const Graph& graph) {
    std::string out;
    if (!Write(graph, out))
        return std::nullopt;
    return out;
}

}  // namespace tw::nrbf
