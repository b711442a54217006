// A graph for stream tests that uses every kind of record the writer emits: all primitive
// types, boxed primitives, nested classes of a library (met twice), strings shared and null,
// null runs short and long, packed, character and decimal arrays, a rectangular array with
// lower bounds, a jagged array, an array of classes and two reference cycles.
#pragma once

#include "platform/nrbf/Graph.h"

inline tw::nrbf::Graph SampleGraph() {
    using namespace tw::nrbf;
    Graph g;
    const std::string lib = "Some.Lib, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null";
    auto thingType = std::make_shared<const ClassType>(
        ClassType{"Some.Thing",
                  lib,
                  {{"label", MemberType::String()}, {"n", MemberType::Of(PrimitiveType::Int64)}}});
    Ref shared = g.Add(std::string("shared ü"));
    Ref thing1 = g.Add(ClassObject{thingType, {shared, int64_t{-9}}});
    Ref thing2 = g.Add(ClassObject{thingType, {Null{}, int64_t{1} << 40}});

    Ref strs = g.Add(ArrayObject::Of(MemberType::String(),
                                     {shared, Null{}, shared, g.Add(std::string("日本"))}));
    std::vector<Value> objs = {g.Add(std::string("first")), Null{}};
    objs.insert(objs.end(), 299, Null{});
    objs.push_back(int64_t{77});
    objs.push_back(Null{});
    objs.push_back(Null{});
    objs.push_back(thing2);
    Ref objArray = g.Add(ArrayObject::Of(MemberType::Object(), objs));
    Ref bytes = g.Add(
        ArrayObject::Packed(PrimitiveType::Byte, PackedBytes(std::string("\x00\x01\xff\x80", 4))));
    Ref chars = g.Add(
        ArrayObject::Of(MemberType::Of(PrimitiveType::Char), {char32_t{'x'}, char32_t{0x436}}));
    Ref decimals =
        g.Add(ArrayObject::Of(MemberType::Of(PrimitiveType::Decimal), {Decimal{"-1.25"}}));

    ArrayObject grid;
    grid.shape = ArrayShape::RectangularOffset;
    grid.lengths = {2, 3};
    grid.lowerBounds = {1, -1};
    grid.element = MemberType::Of(PrimitiveType::Int16);
    grid.packed = PackedBytes(std::string("\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x06\x00", 12));
    Ref gridRef = g.Add(std::move(grid));

    ArrayObject jagged;
    jagged.shape = ArrayShape::Jagged;
    jagged.lengths = {2};
    jagged.element = MemberType::ArrayOf(PrimitiveType::Int32);
    jagged.items = {g.Add(ArrayObject::Packed(PrimitiveType::Int32,
                                              PackedBytes(std::string("\x2a\x00\x00\x00", 4)))),
                    Null{}};
    Ref jaggedRef = g.Add(std::move(jagged));

    Ref things =
        g.Add(ArrayObject::Of(MemberType::Class("Some.Thing", lib), {thing1, thing2, Null{}}));

    auto rootType = std::make_shared<const ClassType>(
        ClassType{"Everything",
                  {},
                  {
                      {"b", MemberType::Of(PrimitiveType::Boolean)},
                      {"u8", MemberType::Of(PrimitiveType::Byte)},
                      {"i8", MemberType::Of(PrimitiveType::SByte)},
                      {"i16", MemberType::Of(PrimitiveType::Int16)},
                      {"u16", MemberType::Of(PrimitiveType::UInt16)},
                      {"i32", MemberType::Of(PrimitiveType::Int32)},
                      {"u32", MemberType::Of(PrimitiveType::UInt32)},
                      {"i64", MemberType::Of(PrimitiveType::Int64)},
                      {"u64", MemberType::Of(PrimitiveType::UInt64)},
                      {"f", MemberType::Of(PrimitiveType::Single)},
                      {"d", MemberType::Of(PrimitiveType::Double)},
                      {"c", MemberType::Of(PrimitiveType::Char)},
                      {"c4", MemberType::Of(PrimitiveType::Char)},
                      {"m", MemberType::Of(PrimitiveType::Decimal)},
                      {"span", MemberType::Of(PrimitiveType::TimeSpan)},
                      {"when", MemberType::Of(PrimitiveType::DateTime)},
                      {"boxed", MemberType::Object()},
                      {"self", MemberType::Object()},
                      {"text", MemberType::String()},
                      {"none", MemberType::String()},
                      {"thing", MemberType::Class("Some.Thing", lib)},
                      {"strs", MemberType::StringArray()},
                      {"objs", MemberType::ObjectArray()},
                      {"bytes", MemberType::ArrayOf(PrimitiveType::Byte)},
                      {"chars", MemberType::ArrayOf(PrimitiveType::Char)},
                      {"decimals", MemberType::ArrayOf(PrimitiveType::Decimal)},
                      {"grid", MemberType::SystemClass("System.Int16[,]")},
                      {"jagged", MemberType::SystemClass("System.Int32[][]")},
                      {"things", MemberType::Class("Some.Thing[]", lib)},
                  }});
    Ref empty = g.Add(std::string(""));
    Ref root{g.objects.size()};
    g.Add(ClassObject{rootType,
                      {true,
                       uint8_t{200},
                       int8_t{-5},
                       int16_t{-30000},
                       uint16_t{60000},
                       int32_t{-123456},
                       uint32_t{4000000000u},
                       int64_t{INT64_MIN},
                       uint64_t{UINT64_MAX},
                       1.5f,
                       -0.1,
                       char32_t{0xE9},
                       char32_t{0x1F30D},
                       Decimal{"79228162514264337593543950335"},
                       TimeSpan{-36000000000},
                       DateTime{(uint64_t{1} << 62) | 638000000000000000ull},
                       2.5,
                       root,
                       empty,
                       Null{},
                       thing1,
                       strs,
                       objArray,
                       bytes,
                       chars,
                       decimals,
                       gridRef,
                       jaggedRef,
                       things}});
    g.root = root;
    return g;
}
