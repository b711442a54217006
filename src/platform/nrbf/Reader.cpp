#include "platform/nrbf/Reader.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_map>

#include "platform/nrbf/RecordType.h"

namespace tw::nrbf {
namespace {

// How deep records may nest inline inside other records' members.
constexpr int kMaxDepth = 64;
constexpr int32_t kMaxRank = 32;
// What reading may allocate: this many times the input's size, plus a little for the small
// streams whose fixed costs outweigh their bytes.
constexpr size_t kMemoryPerInputByte = 8;
constexpr size_t kMemoryBase = 1u << 20;
// What an entry of the id tables costs beside its value.
constexpr size_t kTableEntry = 64;

// Bounds-checked little-endian reading; every read fails cleanly past the end.
class Cursor {
public:
    explicit Cursor(std::string_view in) : in_(in) {}

    size_t Remaining() const { return in_.size() - pos_; }
    bool AtEnd() const { return pos_ == in_.size(); }

    bool Byte(uint8_t& b) {
        if (AtEnd())
            return false;
        b = static_cast<uint8_t>(in_[pos_++]);
        return true;
    }
    template <class U>
    bool LittleEndian(U& v) {
        if (Remaining() < sizeof(U))
            return false;
        v = 0;
        for (size_t i = 0; i < sizeof(U); ++i)
            v |= static_cast<U>(static_cast<uint8_t>(in_[pos_ + i])) << (8 * i);
        pos_ += sizeof(U);
        return true;
    }
    bool Int32(int32_t& v) {
        uint32_t u;
        if (!LittleEndian(u))
            return false;
        v = static_cast<int32_t>(u);
        return true;
    }
    bool Bytes(size_t n, std::string_view& out) {
        if (Remaining() < n)
            return false;
        out = in_.substr(pos_, n);
        pos_ += n;
        return true;
    }
    // A length-prefixed string: at most five 7-bit groups, low group first, so that the
    // fifth byte holds only the top three bits of a length below 2^31.
    bool String(std::string& s) {
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            uint8_t b;
            if (!Byte(b) || (i == 4 && b > 0x07))
                return false;
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80))
                break;
        }
        std::string_view bytes;
        if (!Bytes(length, bytes))
            return false;
        s.assign(bytes);
        return true;
    }

private:
    std::string_view in_;
    size_t pos_ = 0;
};

bool IsObjectRecord(uint8_t rt) {
    switch (static_cast<RecordType>(rt)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

// While the stream is read, a Ref holds the stream id of its object (as unsigned bits);
// Resolve turns every one into an index once all objects are known.
Ref PendingRef(int32_t id) {
    return Ref{static_cast<uint32_t>(id)};
}
int32_t PendingId(Ref r) {
    return static_cast<int32_t>(static_cast<uint32_t>(r.index));
}

class StreamReader {
public:
    explicit StreamReader(std::string_view in)
        : c_(in), nullBudget_(in.size()), memory_(kMemoryPerInputByte * in.size() + kMemoryBase) {}

    std::optional<Graph> Run() {
        uint8_t rt;
        int32_t rootId, headerId, major, minor;
        if (!c_.Byte(rt) || rt != static_cast<uint8_t>(RecordType::SerializedStreamHeader) ||
            !c_.Int32(rootId) || !c_.Int32(headerId) || !c_.Int32(major) || !c_.Int32(minor) ||
            major != 1 || minor != 0)
            return std::nullopt;
        for (;;) {
            if (!c_.Byte(rt))
                return std::nullopt;
            if (rt == static_cast<uint8_t>(RecordType::MessageEnd))
                break;
            if (rt == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                if (!ReadLibrary())
                    return std::nullopt;
                continue;
            }
            Ref ignored;
            if (!IsObjectRecord(rt) || !ReadObject(rt, 0, ignored))
                return std::nullopt;
        }
        auto root = objectIds_.find(rootId);
        if (!c_.AtEnd() || root == objectIds_.end() || !Resolve())
            return std::nullopt;
        g_.root = Ref{root->second};
        return std::move(g_);
    }

private:
    // Takes `n` bytes of what reading may allocate; false (and the stream is refused) once the
    // input's share is used up.
    bool Spend(size_t n) {
        if (n > memory_)
            return false;
        memory_ -= n;
        return true;
    }

    // Claims a slot in the graph for the object of stream id `id`.
    bool Register(int32_t id, size_t& index) {
        index = g_.objects.size();
        // The table of objects grows by doubling: a slot costs up to two.
        if (id == 0 || !Spend(2 * sizeof(Object) + kTableEntry) ||
            !objectIds_.emplace(id, index).second)
            return false;
        g_.objects.emplace_back();
        return true;
    }

    bool ReadLibrary() {
        int32_t id;
        std::string name;
        return c_.Int32(id) && c_.String(name) && id != 0 && Spend(name.size() + kTableEntry) &&
               libraries_.emplace(id, std::move(name)).second;
    }

    bool LibraryName(std::string& name) {
        int32_t id;
        if (!c_.Int32(id))
            return false;
        auto it = libraries_.find(id);
        if (it == libraries_.end())
            return false;
        name = it->second;
        return true;
    }

    // The additional information that follows a member type's kind.
    bool ReadTypeInfo(uint8_t kind, MemberType& t) {
        if (kind > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            return false;
        t.kind = static_cast<BinaryType>(kind);
        uint8_t p;
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!c_.Byte(p) || !IsValuePrimitive(static_cast<PrimitiveType>(p)))
                    return false;
                t.primitive = static_cast<PrimitiveType>(p);
                return true;
            case BinaryType::SystemClass:
                return c_.String(t.typeName) && Spend(t.typeName.size());
            case BinaryType::Class:
                return c_.String(t.typeName) && LibraryName(t.library) &&
                       Spend(t.typeName.size() + t.library.size());
            default:
                return true;
        }
    }

    bool ReadChar(char32_t& c) {
        uint8_t lead;
        if (!c_.Byte(lead))
            return false;
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        if (extra < 0)
            return false;
        c = extra ? lead & (0x3F >> extra) : lead;
        for (int i = 0; i < extra; ++i) {
            uint8_t b;
            if (!c_.Byte(b) || (b & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (b & 0x3F);
        }
        return c <= 0x10FFFF;
    }

    template <class T, class U = std::make_unsigned_t<T>>
    bool ReadInteger(Value& out) {
        U u;
        if (!c_.LittleEndian(u))
            return false;
        out = static_cast<T>(u);
        return true;
    }

    bool ReadPrimitive(PrimitiveType p, Value& out) {
        uint8_t b;
        uint32_t u32;
        uint64_t u64;
        char32_t ch;
        Decimal d;
        switch (p) {
            case PrimitiveType::Boolean:
                if (!c_.Byte(b))
                    return false;
                out = b != 0;
                return true;
            case PrimitiveType::Byte:
                return ReadInteger<uint8_t>(out);
            case PrimitiveType::SByte:
                return ReadInteger<int8_t>(out);
            case PrimitiveType::Int16:
                return ReadInteger<int16_t>(out);
            case PrimitiveType::UInt16:
                return ReadInteger<uint16_t>(out);
            case PrimitiveType::Int32:
                return ReadInteger<int32_t>(out);
            case PrimitiveType::UInt32:
                return ReadInteger<uint32_t>(out);
            case PrimitiveType::Int64:
                return ReadInteger<int64_t>(out);
            case PrimitiveType::UInt64:
                return ReadInteger<uint64_t>(out);
            case PrimitiveType::Single:
                if (!c_.LittleEndian(u32))
                    return false;
                out = std::bit_cast<float>(u32);
                return true;
            case PrimitiveType::Double:
                if (!c_.LittleEndian(u64))
                    return false;
                out = std::bit_cast<double>(u64);
                return true;
            case PrimitiveType::Char:
                if (!ReadChar(ch))
                    return false;
                out = ch;
                return true;
            case PrimitiveType::Decimal:
                if (!c_.String(d.text) || !Spend(d.text.size()))
                    return false;
                out = std::move(d);
                return true;
            case PrimitiveType::TimeSpan:
                if (!c_.LittleEndian(u64))
                    return false;
                out = TimeSpan{static_cast<int64_t>(u64)};
                return true;
            case PrimitiveType::DateTime:
                if (!c_.LittleEndian(u64))
                    return false;
                out = DateTime{u64};
                return true;
            default:
                return false;
        }
    }

    // A record standing for a value: null, a reference, a boxed primitive or an inline object.
    // A run of nulls is allowed only where `nullRun` receives its length (array elements).
    bool ReadRecordValue(int depth, Value& out, size_t* nullRun) {
        uint8_t rt;
        do {
            if (!c_.Byte(rt))
                return false;
        } while (rt == static_cast<uint8_t>(RecordType::BinaryLibrary) && ReadLibrary());
        int32_t n;
        uint8_t small, p;
        Ref ref;
        switch (static_cast<RecordType>(rt)) {
            case RecordType::BinaryLibrary:
                return false;  // its body did not read
            case RecordType::ObjectNull:
                out = Null{};
                return true;
            case RecordType::ObjectNullMultiple256:
                if (!nullRun || !c_.Byte(small) || small == 0)
                    return false;
                *nullRun = small;
                out = Null{};
                return true;
            case RecordType::ObjectNullMultiple:
                if (!nullRun || !c_.Int32(n) || n <= 0)
                    return false;
                *nullRun = static_cast<size_t>(n);
                out = Null{};
                return true;
            case RecordType::MemberReference:
                if (!c_.Int32(n))
                    return false;
                out = PendingRef(n);
                return true;
            case RecordType::MemberPrimitiveTyped:
                return c_.Byte(p) && IsValuePrimitive(static_cast<PrimitiveType>(p)) &&
                       ReadPrimitive(static_cast<PrimitiveType>(p), out);
            default:
                if (!IsObjectRecord(rt) || !ReadObject(rt, depth + 1, ref))
                    return false;
                out = ref;
                return true;
        }
    }

    bool ReadObject(uint8_t rt, int depth, Ref& out) {
        if (depth > kMaxDepth)
            return false;
        switch (static_cast<RecordType>(rt)) {
            case RecordType::BinaryObjectString: {
                int32_t id;
                size_t index;
                std::string s;
                if (!c_.Int32(id) || !c_.String(s) || !Spend(s.size()) || !Register(id, index))
                    return false;
                g_.objects[index] = std::move(s);
                out = PendingRef(id);
                return true;
            }
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return ReadArray(static_cast<RecordType>(rt), depth, out);
            default:
                return ReadClass(static_cast<RecordType>(rt), depth, out);
        }
    }

    bool ReadClass(RecordType rt, int depth, Ref& out) {
        int32_t id;
        std::shared_ptr<const ClassType> type;
        if (!c_.Int32(id))
            return false;
        if (rt == RecordType::ClassWithId) {
            int32_t metadataId;
            if (!c_.Int32(metadataId))
                return false;
            auto it = classes_.find(metadataId);
            if (it == classes_.end())
                return false;
            type = it->second;
        } else {
            auto t = std::make_shared<ClassType>();
            int32_t count;
            if (!c_.String(t->name) || !c_.Int32(count) || count < 0 ||
                static_cast<size_t>(count) > c_.Remaining() ||
                !Spend(sizeof(ClassType) + t->name.size() + kTableEntry +
                       static_cast<size_t>(count) * sizeof(Member)))
                return false;
            t->members.reserve(static_cast<size_t>(count));
            for (int32_t i = 0; i < count; ++i) {
                Member m;
                if (!c_.String(m.name) || !Spend(m.name.size()))
                    return false;
                t->members.push_back(std::move(m));
            }
            if (rt == RecordType::SystemClassWithMembersAndTypes ||
                rt == RecordType::ClassWithMembersAndTypes) {
                std::string_view kinds;
                if (!c_.Bytes(t->members.size(), kinds))
                    return false;
                for (size_t i = 0; i < kinds.size(); ++i)
                    if (!ReadTypeInfo(static_cast<uint8_t>(kinds[i]), t->members[i].type))
                        return false;
            }
            if ((rt == RecordType::ClassWithMembers ||
                 rt == RecordType::ClassWithMembersAndTypes) &&
                !LibraryName(t->library))
                return false;
            type = std::move(t);
        }
        size_t index;
        if (!Register(id, index))
            return false;
        if (!Spend(kTableEntry + type->members.size() * sizeof(Value)))
            return false;
        classes_.emplace(id, type);
        ClassObject obj;
        obj.type = type;
        obj.values.reserve(type->members.size());
        for (auto& m : type->members) {
            Value v;
            if (!ReadMember(m.type, depth, v))
                return false;
            obj.values.push_back(std::move(v));
        }
        g_.objects[index] = std::move(obj);
        out = PendingRef(id);
        return true;
    }

    bool ReadMember(const MemberType& type, int depth, Value& out) {
        if (type.kind == BinaryType::Primitive)
            return ReadPrimitive(type.primitive, out);
        return ReadRecordValue(depth, out, nullptr);
    }

    bool ReadArray(RecordType rt, int depth, Ref& out) {
        int32_t id, length;
        ArrayObject a;
        if (!c_.Int32(id))
            return false;
        if (rt == RecordType::BinaryArray) {
            uint8_t shape, kind;
            int32_t rank;
            if (!c_.Byte(shape) || shape > static_cast<uint8_t>(ArrayShape::RectangularOffset) ||
                !c_.Int32(rank) || rank < 1 || rank > kMaxRank)
                return false;
            a.shape = static_cast<ArrayShape>(shape);
            bool offset = a.shape == ArrayShape::SingleOffset ||
                          a.shape == ArrayShape::JaggedOffset ||
                          a.shape == ArrayShape::RectangularOffset;
            for (int32_t i = 0; i < rank; ++i) {
                if (!c_.Int32(length) || length < 0)
                    return false;
                a.lengths.push_back(length);
            }
            for (int32_t i = 0; offset && i < rank; ++i) {
                int32_t bound;
                if (!c_.Int32(bound))
                    return false;
                a.lowerBounds.push_back(bound);
            }
            if (!c_.Byte(kind) || !ReadTypeInfo(kind, a.element))
                return false;
        } else {
            if (!c_.Int32(length) || length < 0)
                return false;
            a.lengths = {length};
            if (rt == RecordType::ArraySinglePrimitive) {
                uint8_t p;
                if (!c_.Byte(p) || !IsValuePrimitive(static_cast<PrimitiveType>(p)))
                    return false;
                a.element = MemberType::Of(static_cast<PrimitiveType>(p));
            } else {
                a.element = rt == RecordType::ArraySingleString ? MemberType::String()
                                                                : MemberType::Object();
            }
        }
        uint64_t count = 1;
        for (int32_t n : a.lengths) {
            count *= static_cast<uint64_t>(n);
            if (count > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return false;
        }
        size_t index;
        if (!Register(id, index) || !ReadElements(static_cast<size_t>(count), depth, a))
            return false;
        g_.objects[index] = std::move(a);
        out = PendingRef(id);
        return true;
    }

    bool ReadElements(size_t count, int depth, ArrayObject& a) {
        if (a.element.kind == BinaryType::Primitive) {
            if (size_t width = FixedWidth(a.element.primitive)) {
                std::string_view bytes;
                if (count > c_.Remaining() / width || !c_.Bytes(count * width, bytes) ||
                    !Spend(bytes.size()))
                    return false;
                a.packed = PackedBytes(std::string(bytes));
                return true;
            }
            // Each element takes at least one byte, so the loop is bounded by the input.
            if (count > c_.Remaining() || !Spend(count * sizeof(Value)))
                return false;
            a.items.reserve(count);
            while (a.items.size() < count) {
                Value v;
                if (!ReadPrimitive(a.element.primitive, v))
                    return false;
                a.items.push_back(std::move(v));
            }
            return true;
        }
        // Every element but a run of nulls takes at least one byte; the runs are paid for
        // below.
        if (!Spend(std::min(count, c_.Remaining()) * sizeof(Value)))
            return false;
        a.items.reserve(std::min(count, c_.Remaining()));
        while (a.items.size() < count) {
            size_t run = 0;
            Value v;
            if (!ReadRecordValue(depth, v, &run))
                return false;
            if (run == 0) {
                a.items.push_back(std::move(v));
                continue;
            }
            // Null runs cost no input, so together they may not outgrow the input's size.
            if (run > count - a.items.size() || run > nullBudget_ ||
                !Spend(2 * run * sizeof(Value)))
                return false;
            nullBudget_ -= run;
            a.items.insert(a.items.end(), run, Null{});
        }
        return true;
    }

    bool ResolveValue(Value& v) {
        auto* ref = std::get_if<Ref>(&v);
        if (!ref)
            return true;
        auto it = objectIds_.find(PendingId(*ref));
        if (it == objectIds_.end())
            return false;
        ref->index = it->second;
        return true;
    }

    bool Resolve() {
        for (auto& obj : g_.objects) {
            std::vector<Value>* values = nullptr;
            if (auto* c = std::get_if<ClassObject>(&obj))
                values = &c->values;
            if (auto* a = std::get_if<ArrayObject>(&obj))
                values = &a->items;
            if (!values)
                continue;
            for (auto& v : *values)
                if (!ResolveValue(v))
                    return false;
        }
        return true;
    }

    Cursor c_;
    Graph g_;
    std::unordered_map<int32_t, size_t> objectIds_;
    std::unordered_map<int32_t, std::string> libraries_;
    std::unordered_map<int32_t, std::shared_ptr<const ClassType>> classes_;
    size_t nullBudget_;
    size_t memory_;
};

}  // namespace

std::optional<Graph> Read(std::string_view bytes) {
    return StreamReader(bytes).Run();
}

}  // namespace tw::nrbf
