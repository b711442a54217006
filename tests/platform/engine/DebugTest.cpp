#include "platform/engine/Debug.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DebugLog, KeepsTheLatestLinesOnly) {
    tw::Debug::Clear();
    for (size_t i = 0; i < tw::Debug::kKept + 100; ++i)
        tw::Debug::Log("line " + std::to_string(i));
    const auto lines = tw::Debug::Lines();
    ASSERT_EQ(lines.size(), tw::Debug::kKept);
    EXPECT_EQ(lines.front(), "line 100");
    EXPECT_EQ(lines.back(), "line " + std::to_string(tw::Debug::kKept + 99));
    tw::Debug::Clear();
}

}  // namespace
