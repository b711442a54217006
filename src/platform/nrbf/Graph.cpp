#include "platform/nrbf/Graph.h"

namespace tw::nrbf {

PrimitiveType PrimitiveTypeOf(const Value& value) {
    static constexpr PrimitiveType kTypes[] = {
        PrimitiveType::Null,     PrimitiveType::Null,     PrimitiveType::Boolean,
        PrimitiveType::Byte,     PrimitiveType::SByte,    PrimitiveType::Int16,
        PrimitiveType::UInt16,   PrimitiveType::Int32,    PrimitiveType::UInt32,
        PrimitiveType::Int64,    PrimitiveType::UInt64,   PrimitiveType::Single,
        PrimitiveType::Double,   PrimitiveType::Char,     PrimitiveType::Decimal,
        PrimitiveType::TimeSpan, PrimitiveType::DateTime,
    };
    static_assert(std::size(kTypes) == std::variant_size_v<Value>);
    return kTypes[value.index()];
}

bool IsValuePrimitive(PrimitiveType type) {
    auto n = static_cast<uint8_t>(type);
    return n >= 1 && n <= 16 && n != 4;
}

size_t FixedWidth(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

const Value* ClassObject::Find(std::string_view member) const {
    if (!type)
        return nullptr;
    for (size_t i = 0; i < type->members.size() && i < values.size(); ++i)
        if (type->members[i].name == member)
            return &values[i];
    return nullptr;
}

ArrayObject ArrayObject::Packed(PrimitiveType type, PackedBytes packed) {
    ArrayObject a;
    a.element = MemberType::Of(type);
    size_t width = FixedWidth(type);
    a.lengths = {static_cast<int32_t>(width ? packed.size() / width : 0)};
    a.packed = std::move(packed);
    return a;
}

ArrayObject ArrayObject::Of(MemberType element, std::vector<Value> items) {
    ArrayObject a;
    a.element = std::move(element);
    a.lengths = {static_cast<int32_t>(items.size())};
    a.items = std::move(items);
    return a;
}

size_t ArrayObject::Count() const {
    if (element.kind == BinaryType::Primitive && FixedWidth(element.primitive))
        return packed.size() / FixedWidth(element.primitive);
    return items.size();
}

Ref Graph::Add(Object object) {
    objects.push_back(std::move(object));
    return Ref{objects.size() - 1};
}

namespace {

template <class T>
const T* At(const Graph& g, const Value& value) {
    auto* ref = std::get_if<Ref>(&value);
    if (!ref || ref->index >= g.objects.size())
        return nullptr;
    return std::get_if<T>(&g.objects[ref->index]);
}

}  // namespace

const std::string* Graph::StringAt(const Value& value) const {
    return At<std::string>(*this, value);
}
const ClassObject* Graph::ClassAt(const Value& value) const {
    return At<ClassObject>(*this, value);
}
const ArrayObject* Graph::ArrayAt(const Value& value) const {
    return At<ArrayObject>(*this, value);
}

}  // namespace tw::nrbf
