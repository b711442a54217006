#include <gtest/gtest.h>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/SampleGraph.h"
#include "platform/nrbf/StreamBytes.h"
#include "platform/nrbf/Writer.h"

using namespace tw::nrbf;

namespace {

// Two objects of one library class, the second reached through a member of the first.
Graph TwoBoxes() {
    Graph g;
    auto box =
        std::make_shared<const ClassType>(ClassType{"Box",
                                                    "Lib",
                                                    {{"n", MemberType::Of(PrimitiveType::Int32)},
                                                     {"s", MemberType::String()},
                                                     {"next", MemberType::Class("Box", "Lib")}}});
    Ref second = g.Add(ClassObject{box, {int32_t{-1}, Null{}, Null{}}});
    g.root = g.Add(ClassObject{box, {int32_t{7}, g.Add(std::string("h\xC3\xA9")), second}});
    return g;
}

TEST(NrbfStream, WriterEmitsTheRecordsOfTheFormat) {
    std::string expected = StreamBytes()
                               .Header(1)
                               .U8(12)
                               .I32(2)
                               .Str("Lib")  // library before its first use
                               .U8(5)
                               .I32(1)
                               .Str("Box")
                               .I32(3)
                               .Str("n")
                               .Str("s")
                               .Str("next")
                               .U8(0)
                               .U8(1)
                               .U8(4)  // member kinds
                               .U8(8)
                               .Str("Box")
                               .I32(2)  // Int32; class Box of library 2
                               .I32(2)  // the record's library
                               .I32(7)  // n, inline
                               .U8(6)
                               .I32(3)
                               .Str("h\xC3\xA9")  // s, a string at first use
                               .U8(9)
                               .I32(4)  // next, referenced
                               .U8(1)
                               .I32(4)
                               .I32(1)  // the second box reuses the first's metadata
                               .I32(-1)
                               .U8(10)
                               .U8(10)
                               .End()
                               .bytes;
    EXPECT_EQ(Write(TwoBoxes()), expected);

    auto g = Read(expected);
    ASSERT_TRUE(g);
    const ClassObject* first = g->ClassAt(Value{g->root});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type->name, "Box");
    EXPECT_EQ(first->type->library, "Lib");
    EXPECT_EQ(*first->Find("n"), Value{int32_t{7}});
    EXPECT_EQ(*g->StringAt(*first->Find("s")), "h\xC3\xA9");
    const ClassObject* second = g->ClassAt(*first->Find("next"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->type, first->type) << "ClassWithId shares the first record's class";
    EXPECT_EQ(*second->Find("n"), Value{int32_t{-1}});
}

TEST(NrbfStream, ReadsClassesWithoutMemberTypes) {
    std::string stream = StreamBytes()
                             .Header(1)
                             .U8(12)
                             .I32(2)
                             .Str("L")
                             .U8(3)
                             .I32(1)
                             .Str("C")
                             .I32(2)
                             .Str("v")
                             .Str("t")
                             .I32(2)
                             .U8(8)
                             .U8(8)
                             .I32(42)  // a boxed Int32
                             .U8(6)
                             .I32(3)
                             .Str("x")
                             .End()
                             .bytes;
    auto g = Read(stream);
    ASSERT_TRUE(g);
    const ClassObject* c = g->ClassAt(Value{g->root});
    ASSERT_TRUE(c);
    EXPECT_EQ(*c->Find("v"), Value{int32_t{42}});
    EXPECT_EQ(*g->StringAt(*c->Find("t")), "x");
}

TEST(NrbfStream, EveryRecordKindSurvivesAWriteAndRead) {
    Graph sample = SampleGraph();
    auto first = Write(sample);
    ASSERT_TRUE(first);
    auto g = Read(*first);
    ASSERT_TRUE(g);
    EXPECT_EQ(Write(*g), first) << "reading loses nothing the writer put in";

    const ClassObject* root = g->ClassAt(Value{g->root});
    ASSERT_TRUE(root);
    EXPECT_EQ(*root->Find("self"), Value{g->root}) << "a cycle reads back as a cycle";
    EXPECT_EQ(*root->Find("c4"), Value{char32_t{0x1F30D}});
    EXPECT_EQ(*root->Find("m"), Value{Decimal{"79228162514264337593543950335"}});
    EXPECT_EQ(*root->Find("u64"), Value{uint64_t{UINT64_MAX}});
    EXPECT_EQ(*root->Find("d"), Value{-0.1});
    EXPECT_EQ(*root->Find("boxed"), Value{2.5});
    EXPECT_TRUE(std::holds_alternative<Null>(*root->Find("none")));

    const ArrayObject* objs = g->ArrayAt(*root->Find("objs"));
    ASSERT_TRUE(objs);
    ASSERT_EQ(objs->items.size(), 305u);
    EXPECT_EQ(std::count(objs->items.begin(), objs->items.end(), Value{Null{}}), 302);
    EXPECT_EQ(objs->items[301], Value{int64_t{77}});

    const ArrayObject* grid = g->ArrayAt(*root->Find("grid"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->lengths, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(grid->lowerBounds, (std::vector<int32_t>{1, -1}));
    EXPECT_EQ(grid->packed.size(), 12u);

    const ArrayObject* strs = g->ArrayAt(*root->Find("strs"));
    ASSERT_TRUE(strs);
    EXPECT_EQ(strs->items[0], strs->items[2]) << "a string used twice is one object";
}

TEST(NrbfStream, WriterRefusesAnInconsistentGraph) {
    auto broken = [](auto change) {
        Graph g = TwoBoxes();
        change(g);
        return Write(g);
    };
    EXPECT_FALSE(broken([](Graph& g) { g.root = Ref{99}; }));
    EXPECT_FALSE(broken([](Graph& g) {
        std::get<ClassObject>(g.objects[g.root.index]).values[0] = int64_t{7};
    })) << "an Int64 where an Int32 is declared";
    EXPECT_FALSE(broken([](Graph& g) {
        std::get<ClassObject>(g.objects[g.root.index]).values[2] = Ref{1};
    })) << "a string where a class is declared";
    EXPECT_FALSE(broken([](Graph& g) {
        std::get<ClassObject>(g.objects[g.root.index]).values[1] = Ref{500};
    })) << "a reference to no object";
    EXPECT_FALSE(broken([](Graph& g) {
        std::get<ClassObject>(g.objects[g.root.index]).values.pop_back();
    })) << "fewer values than members";
    EXPECT_FALSE(broken([](Graph& g) {
        ArrayObject a = ArrayObject::Packed(PrimitiveType::Int32, PackedBytes("abcd"));
        a.lengths = {2};
        g.root = g.Add(std::move(a));
    })) << "an array shorter than its length";
}

}  // namespace
