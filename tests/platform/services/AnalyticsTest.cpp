#include "platform/services/Analytics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/io/Files.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

size_t Lines(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(Analytics, EveryEventReachesTheFileInOrderWhileOnlyTheLatestStayInMemory) {
    TestWorld w;
    constexpr int kEvents = 5000;
    for (int i = 0; i < kEvents; ++i)
        Analytics::Track("Event " + std::to_string(i), {{"n", std::to_string(i)}});
    EXPECT_EQ(Analytics::Sent().size(), Analytics::kRecent);
    EXPECT_EQ(Analytics::Sent().back().name, "Event 4999");
    Analytics::Flush();
    const std::string text = Files::Read(Analytics::FilePath()).value_or("");
    ASSERT_EQ(Lines(text), static_cast<size_t>(kEvents));
    size_t at = 0;
    for (int i = 0; i < kEvents; i += 499) {
        at = text.find("\"name\":\"Event " + std::to_string(i) + "\"", at);
        ASSERT_NE(at, std::string::npos) << "event " << i << " in its place";
    }
}

TEST(Analytics, EventsGoToTheDataFolderOfTheirTime) {
    std::string first, second;
    {
        TestWorld w;
        Analytics::LogAppOpen();
        first = Analytics::FilePath();
        Analytics::Flush();
    }
    TestWorld w;
    Analytics::LogLevelStart(3);
    second = Analytics::FilePath();
    Analytics::Flush();
    EXPECT_NE(first, second);
    EXPECT_EQ(Lines(Files::Read(second).value_or("")), 1u);
    EXPECT_NE(Files::Read(second).value_or("").find("level_start"), std::string::npos);
}

}  // namespace
