// The object graph of a .NET binary serialization stream: classes with typed members, arrays
// and strings, linked by references, with one root object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tw::nrbf {

// The primitive types of members and array elements, with their values in the stream.
enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The kinds of member types: a primitive is written inline, every other kind as a record.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The declared type of a class member or of an array's elements.
struct MemberType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string typeName;                           // SystemClass and Class: the full type name
    std::string library;                            // Class: the library holding the type

    static MemberType Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static MemberType ArrayOf(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, {}};
    }
    static MemberType String() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
    static MemberType Object() { return {}; }
    static MemberType StringArray() {
        return {BinaryType::StringArray, PrimitiveType::Null, {}, {}};
    }
    static MemberType ObjectArray() {
        return {BinaryType::ObjectArray, PrimitiveType::Null, {}, {}};
    }
    static MemberType SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}};
    }
    static MemberType Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
    }
    bool operator==(const MemberType&) const = default;
};

struct Null {
    bool operator==(const Null&) const = default;
};
// An object of the graph, by its index in Graph::objects.
struct Ref {
    size_t index = 0;
    bool operator==(const Ref&) const = default;
};
struct Decimal {
    std::string text;  // the invariant-culture text of the number
    bool operator==(const Decimal&) const = default;
};
struct TimeSpan {
    int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};
struct DateTime {
    uint64_t bits = 0;  // ticks in the low 62 bits, the kind in the top two
    bool operator==(const DateTime&) const = default;
};

// A member's or an element's value: null, a reference to an object, or a primitive
// (char32_t is a Char).
using Value = std::variant<Null, Ref, bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t,
                           int64_t, uint64_t, float, double, char32_t, Decimal, TimeSpan, DateTime>;

// Whether values of the stream can have this type (Null and String are markers, and 4 is unused).
bool IsValuePrimitive(PrimitiveType type);
// The primitive type of a value; Null for null and for references.
PrimitiveType PrimitiveTypeOf(const Value& value);
// Bytes per element of a primitive type stored packed in arrays; 0 for Char, Decimal and the
// non-value types.
size_t FixedWidth(PrimitiveType type);

struct Member {
    std::string name;
    MemberType type;
    bool operator==(const Member&) const = default;
};

// A class as the stream describes it. An empty library is the system library.
struct ClassType {
    std::string name;
    std::string library;
    std::vector<Member> members;
};

struct ClassObject {
    std::shared_ptr<const ClassType> type;
    std::vector<Value> values;  // one per member, in the type's order

    // The value of the member of that name, or nullptr.
    const Value* Find(std::string_view member) const;
};

// The packed bytes of an array: owned, or borrowed from memory that outlives the graph (so that
// a large buffer is written without a copy).
class PackedBytes {
public:
    PackedBytes() = default;
    explicit PackedBytes(std::string owned)
        : owned_(std::make_shared<const std::string>(std::move(owned))), view_(*owned_) {}
    static PackedBytes Borrow(std::string_view bytes) {
        PackedBytes b;
        b.view_ = bytes;
        return b;
    }

    std::string_view view() const { return view_; }
    size_t size() const { return view_.size(); }
    bool empty() const { return view_.empty(); }
    char operator[](size_t i) const { return view_[i]; }

private:
    std::shared_ptr<const std::string> owned_;
    std::string_view view_;
};

enum class ArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

struct ArrayObject {
    ArrayShape shape = ArrayShape::Single;
    std::vector<int32_t> lengths;      // one per dimension
    std::vector<int32_t> lowerBounds;  // one per dimension for the offset shapes, else empty
    MemberType element;
    // Elements of a fixed-width primitive type, packed little-endian as in the stream.
    PackedBytes packed;
    // Every other element: null, a reference, or a primitive value.
    std::vector<Value> items;

    // A one-dimensional array of a fixed-width primitive type holding `packed`.
    static ArrayObject Packed(PrimitiveType type, PackedBytes packed);
    // A one-dimensional array of the given element type holding `items`.
    static ArrayObject Of(MemberType element, std::vector<Value> items);
    // The number of elements of a well-formed array.
    size_t Count() const;
};

using Object = std::variant<std::string, ClassObject, ArrayObject>;

struct Graph {
    std::vector<Object> objects;
    Ref root;

    Ref Add(Object object);
    // The object a value refers to, when it is a reference to one of that kind; else nullptr.
    const std::string* StringAt(const Value& value) const;
    const ClassObject* ClassAt(const Value& value) const;
    const ArrayObject* ArrayAt(const Value& value) const;
};

}  // namespace tw::nrbf
