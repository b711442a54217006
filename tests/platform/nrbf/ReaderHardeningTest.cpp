#include <gtest/gtest.h>

#include <random>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/SampleGraph.h"
#include "platform/nrbf/StreamBytes.h"
#include "platform/nrbf/Writer.h"
#include "support/AllocationMeter.h"

using namespace tw::nrbf;

namespace {

constexpr int32_t kMax = 0x7FFFFFFF;

// What reading may allocate for an input of `size` bytes: a small multiple of it, never what a
// length field claims.
size_t AllocationBound(size_t size) {
    return 256 * size + 64 * 1024;
}

struct BadStream {
    const char* what;
    std::string bytes;
};

// A root class with one member of type Object, whose value record follows.
StreamBytes ObjectHolder() {
    return StreamBytes().Header(1).U8(4).I32(1).Str("Holder").I32(1).Str("o").U8(2);
}

std::vector<BadStream> BadStreams() {
    std::string deep = StreamBytes().Header(1).bytes;
    for (int i = 0; i < 10000; ++i)
        deep += StreamBytes().U8(16).I32(i + 1).I32(1).bytes;
    return {
        {"empty input", ""},
        {"header without end", StreamBytes().Header().bytes},
        {"unknown major version", StreamBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes},
        {"end before any header", StreamBytes().End().bytes},
        {"unknown record type", StreamBytes().Header().U8(0x63).End().bytes},
        {"method call record", StreamBytes().Header().U8(21).I32(0).End().bytes},
        {"string claiming 2 GB",
         StreamBytes().Header().U8(6).I32(1).Raw("\xff\xff\xff\xff\x07").Raw("abc").End().bytes},
        {"length prefix over 2^31",
         StreamBytes().Header().U8(6).I32(1).Raw("\x80\x80\x80\x80\x10").End().bytes},
        {"length prefix of six bytes",
         StreamBytes().Header().U8(6).I32(1).Raw("\xff\xff\xff\xff\xff\x01").End().bytes},
        {"2^31-1 Int32 elements",
         StreamBytes().Header().U8(15).I32(1).I32(kMax).U8(8).I32(0).I32(0).End().bytes},
        {"2^31-1 Char elements",
         StreamBytes().Header().U8(15).I32(1).I32(kMax).U8(3).Raw("abc").End().bytes},
        {"2^31-1 nulls in one run",
         StreamBytes().Header().U8(16).I32(1).I32(kMax).U8(14).I32(kMax).End().bytes},
        {"2^31-1 member names",
         StreamBytes().Header().U8(4).I32(1).Str("C").I32(kMax).Str("a").End().bytes},
        {"array dimensions overflowing", StreamBytes()
                                             .Header()
                                             .U8(7)
                                             .I32(1)
                                             .U8(2)
                                             .I32(2)
                                             .I32(0x10000)
                                             .I32(0x10000)
                                             .U8(0)
                                             .U8(8)
                                             .End()
                                             .bytes},
        {"array of a million dimensions",
         StreamBytes().Header().U8(7).I32(1).U8(2).I32(1000000).I32(1).End().bytes},
        {"negative array length", StreamBytes().Header().U8(17).I32(1).I32(-1).End().bytes},
        {"negative member count", StreamBytes().Header().U8(4).I32(1).Str("C").I32(-1).End().bytes},
        {"reference to an unknown id", ObjectHolder().U8(9).I32(99).End().bytes},
        {"reference to id zero", ObjectHolder().U8(9).I32(0).End().bytes},
        {"object id used twice",
         StreamBytes().Header().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").End().bytes},
        {"object id zero", StreamBytes().Header(0).U8(6).I32(0).Str("a").End().bytes},
        {"root id not in the stream", StreamBytes().Header(5).U8(6).I32(1).Str("a").End().bytes},
        {"metadata of an unknown class", StreamBytes().Header().U8(1).I32(1).I32(7).End().bytes},
        {"metadata id of a string",
         StreamBytes().Header(2).U8(6).I32(1).Str("a").U8(1).I32(2).I32(1).End().bytes},
        {"class of an unknown library",
         StreamBytes().Header().U8(5).I32(1).Str("C").I32(0).I32(9).End().bytes},
        {"member type of an unknown library", StreamBytes()
                                                  .Header()
                                                  .U8(4)
                                                  .I32(1)
                                                  .Str("C")
                                                  .I32(1)
                                                  .Str("m")
                                                  .U8(4)
                                                  .Str("T")
                                                  .I32(9)
                                                  .End()
                                                  .bytes},
        {"library id used twice", StreamBytes()
                                      .Header()
                                      .U8(12)
                                      .I32(2)
                                      .Str("A")
                                      .U8(12)
                                      .I32(2)
                                      .Str("B")
                                      .U8(6)
                                      .I32(1)
                                      .Str("a")
                                      .End()
                                      .bytes},
        {"member kind out of range",
         StreamBytes().Header().U8(4).I32(1).Str("C").I32(1).Str("m").U8(9).End().bytes},
        {"primitive type 4 (unused)", StreamBytes()
                                          .Header()
                                          .U8(4)
                                          .I32(1)
                                          .Str("C")
                                          .I32(1)
                                          .Str("m")
                                          .U8(0)
                                          .U8(4)
                                          .I32(0)
                                          .End()
                                          .bytes},
        {"boxed String", ObjectHolder().U8(8).U8(18).Str("x").End().bytes},
        {"null run inside a class", ObjectHolder().U8(13).U8(2).End().bytes},
        {"null run longer than its array",
         StreamBytes().Header().U8(16).I32(1).I32(2).U8(13).U8(5).End().bytes},
        {"null run of zero",
         StreamBytes().Header().U8(16).I32(1).I32(2).U8(13).U8(0).U8(13).U8(2).End().bytes},
        {"object record where a value belongs", ObjectHolder().U8(0).End().bytes},
        {"invalid UTF-8 char",
         StreamBytes().Header().U8(15).I32(1).I32(1).U8(3).U8(0xFF).End().bytes},
        {"bytes after the end", StreamBytes().Header().U8(6).I32(1).Str("a").End().U8(0).bytes},
        {"inline nesting 10000 deep", deep},
    };
}

TEST(NrbfReader, MalformedStreamsGiveNoGraphAndAllocateLittle) {
    for (auto& bad : BadStreams()) {
        AllocationMeter meter;
        EXPECT_FALSE(Read(bad.bytes)) << bad.what;
        EXPECT_LE(meter.Bytes(), AllocationBound(bad.bytes.size())) << bad.what;
    }
}

TEST(NrbfReader, ReferenceCyclesAreValidGraphs) {
    // An object array whose only element is the array itself, and a class that holds itself.
    auto array = Read(StreamBytes().Header().U8(16).I32(1).I32(1).U8(9).I32(1).End().bytes);
    ASSERT_TRUE(array);
    EXPECT_EQ(array->ArrayAt(Value{array->root})->items[0], Value{array->root});
    auto holder = Read(ObjectHolder().U8(9).I32(1).End().bytes);
    ASSERT_TRUE(holder);
    EXPECT_EQ(*holder->ClassAt(Value{holder->root})->Find("o"), Value{holder->root});
}

TEST(NrbfReader, EveryTruncationIsRefused) {
    std::string good = *Write(SampleGraph());
    ASSERT_TRUE(Read(good));
    for (size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(Read(good.substr(0, n))) << n;
}

TEST(NrbfReader, SurvivesRandomAndMutatedInput) {
    std::mt19937 rng(20240611);
    auto byte = [&] { return static_cast<char>(rng() & 0xFF); };
    auto check = [&](const std::string& input) {
        AllocationMeter meter;
        auto g = Read(input);
        if (auto again = g ? Write(*g) : std::nullopt) {
            EXPECT_TRUE(Read(*again)) << "what the writer accepts it writes readably";
        }
        EXPECT_LE(meter.Bytes(), AllocationBound(input.size()) + (g ? 64 * input.size() : 0));
    };
    for (int i = 0; i < 2000; ++i) {
        std::string input(rng() % 300, '\0');
        for (auto& c : input)
            c = byte();
        if (i % 2)
            input.replace(0, std::min<size_t>(17, input.size()), StreamBytes().Header().bytes);
        check(input);
    }
    const std::string good = *Write(SampleGraph());
    const char interesting[] = {0, 1, 0x7F, static_cast<char>(0x80), static_cast<char>(0xFF)};
    for (int i = 0; i < 3000; ++i) {
        std::string input = good;
        for (int edits = 1 + rng() % 6; edits > 0; --edits) {
            size_t at = rng() % input.size();
            switch (rng() % 5) {
                case 0:
                    input[at] = byte();
                    break;
                case 1:
                    input[at] = interesting[rng() % 5];
                    break;
                case 2:
                    input.erase(at, 1 + rng() % 8);
                    break;
                case 3:
                    input.insert(at, input.substr(rng() % input.size(), 1 + rng() % 16));
                    break;
                case 4:
                    input.resize(at + 1);
                    break;
            }
            if (input.empty())
                input = good;
        }
        check(input);
    }
}

}  // namespace
