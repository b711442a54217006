// What reading a save file may allocate, whatever counts and lengths the file declares.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "platform/nrbf/StreamBytes.h"
#include "player/PlayerStatFormat.h"
#include "support/AllocationMeter.h"

namespace {

constexpr int32_t kMax = 0x7FFFFFFF;

// A class of `n` text members, each with an empty name and a null value: three bytes each.
std::string ManyMembers(int n) {
    StreamBytes s;
    s.Header().U8(4).I32(1).Str("C").I32(n);
    for (int i = 0; i < n; ++i)
        s.Str("");
    for (int i = 0; i < n; ++i)
        s.U8(1);
    for (int i = 0; i < n; ++i)
        s.U8(10);
    return s.End().bytes;
}

// An object array declaring `declared` elements, of which `n` are one-byte nulls.
std::string ManyNulls(int32_t declared, int n) {
    StreamBytes s;
    s.Header().U8(16).I32(1).I32(declared);
    for (int i = 0; i < n; ++i)
        s.U8(10);
    return s.End().bytes;
}

// An object array of null runs, each five bytes standing for `run` elements.
std::string NullRuns(int runs, int32_t run) {
    StreamBytes s;
    s.Header().U8(16).I32(1).I32(kMax);
    for (int i = 0; i < runs; ++i)
        s.U8(14).I32(run);
    return s.End().bytes;
}

// A class of `members` flags, then `n` objects of that class, each nine bytes of header.
std::string RepeatedClass(int members, int n) {
    StreamBytes s;
    s.Header().U8(16).I32(1).I32(n + 1).U8(4).I32(2).Str("C").I32(members);
    for (int i = 0; i < members; ++i)
        s.Str("m" + std::to_string(i));
    for (int i = 0; i < members; ++i)
        s.U8(0);
    for (int i = 0; i < members; ++i)
        s.U8(1);
    for (int i = 0; i < members; ++i)
        s.U8(1);
    for (int i = 0; i < n; ++i) {
        s.U8(1).I32(3 + i).I32(2);
        for (int m = 0; m < members; ++m)
            s.U8(0);
    }
    return s.End().bytes;
}

// A text array of `n` empty texts, six bytes each.
std::string ManyTexts(int n) {
    StreamBytes s;
    s.Header().U8(17).I32(1).I32(n);
    for (int i = 0; i < n; ++i)
        s.U8(6).I32(2 + i).Str("");
    return s.End().bytes;
}

// A character array declaring `declared` one-byte characters, `n` of them present.
std::string ManyChars(int32_t declared, int n) {
    return StreamBytes()
        .Header()
        .U8(15)
        .I32(1)
        .I32(declared)
        .U8(3)
        .Raw(std::string(n, 'a'))
        .End()
        .bytes;
}

// Bytes allocated by reading `input`, per byte of input.
double Ratio(const std::string& input, size_t* bytes = nullptr) {
    AllocationMeter meter;
    EXPECT_FALSE(DeserializePlayerStat(input));
    if (bytes)
        *bytes = meter.Bytes();
    return static_cast<double>(meter.Bytes()) / static_cast<double>(input.size());
}

// Reading allocates at most this: a small multiple of the input, and a fixed part that small
// files need.
size_t Bound(size_t inputBytes) {
    return 12 * inputBytes + (2u << 20);
}

TEST(SaveReaderMemory, DeclaredCountsAndLengthsCostNoMoreThanTheInputAllows) {
    struct Case {
        const char* name;
        std::string input;
    };
    const Case cases[] = {
        {"a million members", ManyMembers(1'000'000)},
        {"a huge array of one-byte nulls", ManyNulls(kMax, 2'000'000)},
        {"null runs of a billion elements", NullRuns(200'000, 1'000'000'000)},
        {"a class of 300 flags repeated", RepeatedClass(300, 20'000)},
        {"a million empty texts", ManyTexts(1'000'000)},
        {"a huge array of characters", ManyChars(kMax, 4'000'000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t bytes = 0;
        double ratio = Ratio(c.input, &bytes);
        EXPECT_LE(bytes, Bound(c.input.size())) << ratio << " bytes per input byte";
    }
}

TEST(SaveReaderMemory, FuzzedStreamsStayWithinTheirShare) {
    std::mt19937 rng(77);
    const std::function<std::string()> makers[] = {
        [&] { return ManyMembers(1 + static_cast<int>(rng() % 400'000)); },
        [&] {
            return ManyNulls(rng() % 2 ? kMax : static_cast<int32_t>(rng() % 1'000'000),
                             static_cast<int>(rng() % 600'000));
        },
        [&] {
            return NullRuns(1 + static_cast<int>(rng() % 50'000),
                            1 + static_cast<int32_t>(rng() % kMax));
        },
        [&] {
            return RepeatedClass(1 + static_cast<int>(rng() % 500), static_cast<int>(rng() % 3000));
        },
        [&] { return ManyTexts(static_cast<int>(rng() % 300'000)); },
        [&] {
            return ManyChars(rng() % 2 ? kMax : static_cast<int32_t>(rng() % 2'000'000),
                             static_cast<int>(rng() % 1'000'000));
        },
    };
    double worst = 0;
    for (int i = 0; i < 60; ++i) {
        std::string input = makers[rng() % std::size(makers)]();
        // Some streams end early, as a file cut short would.
        if (rng() % 3 == 0)
            input.resize(input.size() / 2 + 1);
        size_t bytes = 0;
        Ratio(input, &bytes);
        EXPECT_LE(bytes, Bound(input.size())) << "stream " << i << " of " << input.size();
        if (input.size() > (1u << 20))
            worst = std::max(worst, static_cast<double>(bytes) / input.size());
    }
    RecordProperty("worstBytesPerInputByte", std::to_string(worst));
}

}  // namespace
