#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/io/AppSettings.h"
#include "platform/time/Clock.h"
#include "platform/time/Culture.h"
#include "platform/time/DateTime.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

const Culture& C(const char* name) {
    return *Culture::Find(name);
}

class DateTimeText : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Clock::Set(
            std::make_shared<ManualClock>(DateTime(2024, 3, 14, 10, 0, 0), TimeSpan(1, 0, 0)));
    }
    void TearDown() override { Clock::Set(previous); }

    TestWorld test;
    std::shared_ptr<const Clock> previous;
};

}  // namespace

TEST_F(DateTimeText, GeneralPatternOfEachCultureRoundTrips) {
    struct Case {
        const char* culture;
        DateTime time;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"en-US", DateTime(2024, 3, 14, 13, 5, 9), "3/14/2024 1:05:09 PM"},
        {"en-US", DateTime(2024, 3, 14, 0, 0, 0), "3/14/2024 12:00:00 AM"},
        {"en-US", DateTime(2024, 12, 1, 12, 30, 0), "12/1/2024 12:30:00 PM"},
        {"en-GB", DateTime(2024, 3, 4, 13, 5, 9), "04/03/2024 13:05:09"},
        {"de-DE", DateTime(2024, 3, 4, 13, 5, 9), "04.03.2024 13:05:09"},
        {"fr-FR", DateTime(2024, 3, 4, 9, 5, 9), "04/03/2024 09:05:09"},
        {"es-ES", DateTime(2024, 3, 4, 9, 5, 9), "04/03/2024 9:05:09"},
        {"", DateTime(2024, 3, 4, 9, 5, 9), "03/04/2024 09:05:09"},
    };
    for (const auto& c : cases) {
        const Culture& culture = C(c.culture);
        EXPECT_EQ(c.time.ToString(culture), c.text) << c.culture;
        std::string error;
        const auto back = DateTime::TryParse(c.text, culture, &error);
        ASSERT_TRUE(back) << c.culture << ": " << error;
        EXPECT_EQ(*back, c.time) << c.culture;
        EXPECT_EQ(back->Kind(), DateTimeKind::Unspecified);
    }
    // Written text holds whole seconds: the fraction is gone after a round trip.
    const DateTime precise = DateTime(2024, 3, 14, 13, 5, 9).AddMilliseconds(750);
    EXPECT_EQ(*DateTime::TryParse(precise.ToString(C("en-US")), C("en-US")),
              DateTime(2024, 3, 14, 13, 5, 9));
}

TEST_F(DateTimeText, TheDeviceCultureIsASetting) {
    const DateTime t(2024, 3, 4, 13, 5, 9);
    EXPECT_EQ(t.ToString(), "3/4/2024 1:05:09 PM") << "en-US unless set";
    AppSettings::Set("device.culture", "de-DE");
    EXPECT_EQ(t.ToString(), "04.03.2024 13:05:09");
    EXPECT_EQ(*DateTime::TryParse("04.03.2024 13:05:09"), t);
    EXPECT_EQ(Culture::Current().FormatFixed(1.5, 2), "1,50");
    AppSettings::Set("device.culture", "xx-YY");
    EXPECT_EQ(t.ToString(), "3/4/2024 1:05:09 PM");
    EXPECT_TRUE(Debug::Contains("Unknown culture \"xx-YY\""));
}

TEST_F(DateTimeText, ReadingAcceptsShortenedForms) {
    const Culture& us = C("en-US");
    struct Case {
        const char* text;
        DateTime time;
    };
    const std::vector<Case> cases = {
        {"3/14/2024 1:05 PM", DateTime(2024, 3, 14, 13, 5, 0)},
        {"3/14/2024", DateTime(2024, 3, 14)},
        {"  03/14/2024   1:05:09 pm ", DateTime(2024, 3, 14, 13, 5, 9)},
        {"3/14/2024\xE2\x80\xAF"
         "1:05:09\xC2\xA0PM",
         DateTime(2024, 3, 14, 13, 5, 9)},
        {"2024-03-14T13:05:09", DateTime(2024, 3, 14, 13, 5, 9)},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto t = DateTime::TryParse(c.text, us, &error);
        ASSERT_TRUE(t) << c.text << ": " << error;
        EXPECT_EQ(*t, c.time) << c.text;
    }
}

TEST_F(DateTimeText, BadTextIsAClearFailure) {
    const std::vector<std::string> bad = {
        "",
        "garbage",
        "13/14/2024 1:05:09 PM",   // month 13
        "2/30/2024 1:05:09 PM",    // 30 February
        "3/14/2024 13:05:09 PM",   // hour 13 on a 12-hour clock
        "3/14/2024 1:65:09 PM",    // minute 65
        "3/14/2024 1:05:09 PM x",  // trailing text
        "14.03.2024 13:05:09",     // another culture's text
        "3/14/99999 1:05:09 PM",
        std::string("3/14/2024\0 1:05:09 PM", 21),
    };
    for (const auto& text : bad) {
        std::string error;
        EXPECT_FALSE(DateTime::TryParse(text, C("en-US"), &error)) << text;
        EXPECT_NE(error.find("en-US"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(DateTime::TryParse("3/14/2024 1:05:09", C("en-US"), &error));
    EXPECT_NE(error.find("expected a space at position 18"), std::string::npos) << error;
    EXPECT_FALSE(DateTime::TryParse("3/14/2024 1:05:09 PM", C("de-DE")));
}

TEST_F(DateTimeText, CustomPatterns) {
    const DateTime t = DateTime(2024, 3, 4, 13, 5, 9).AddMilliseconds(70);
    const Culture& us = C("en-US");
    struct Case {
        const char* pattern;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-03-04 13:05:09.070"},
        {"d/M/yy h:m:s t", "4/3/24 1:5:9 P"},
        {"HH:mm:ss.FFF", "13:05:09.07"},
        {"'day' d 'at' HH\\h", "day 4 at 13h"},
        {"s", "2024-03-04T13:05:09"},
        {"d", "3/4/2024"},
        {"t", "1:05 PM"},
        {"T", "1:05:09 PM"},
        {"g", "3/4/2024 1:05 PM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.ToString(c.pattern, us), c.text) << c.pattern;
    EXPECT_EQ(DateTime(2024, 3, 4, 13, 5, 9).ToString("ss.FFF", us), "09") << "empty fraction";

    const auto back =
        DateTime::TryParseExact("2024-03-04 13:05:09.070", "yyyy-MM-dd HH:mm:ss.fff", us);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, t);
    EXPECT_EQ(*DateTime::TryParseExact("4/3/24 1:05 PM", "d/M/yy h:mm tt", us),
              DateTime(2024, 3, 4, 13, 5, 0));
    EXPECT_EQ(*DateTime::TryParseExact("13:05", "HH:mm", us), DateTime(2024, 3, 14, 13, 5, 0))
        << "a time of day alone is today's";

    EXPECT_EQ(t.ToString("dd MMM yyyy", us), t.ToString(us)) << "unsupported: general pattern";
    EXPECT_TRUE(Debug::Contains("\"MMM\", which is not supported"));
    std::string error;
    EXPECT_FALSE(DateTime::TryParseExact("x", "Q", us, &error));
    EXPECT_NE(error.find("unknown standard date-time format"), std::string::npos);
}

TEST(Culture, FixedDecimals) {
    struct Case {
        const char* culture;
        double value;
        int decimals;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"en-US", 1.5, 2, "1.50"},
        {"de-DE", 1.5, 2, "1,50"},
        {"fr-FR", 999.999, 2, "1000,00"},
        {"en-US", -2.25, 1, "-2.3"},  // halves away from zero
        {"en-US", 1125.0f / 1000, 2, "1.13"},
        {"en-US", 0.004, 2, "0.00"},
        {"en-US", 99.995, 2, "100.00"},  // a little above the half in binary
        {"en-US", 1500.0f / 1000, 2, "1.50"},
        {"en-US", 7, 0, "7"},
        {"en-US", 1.005, 2, "1.00"},  // 1.005 is a little below in binary
    };
    for (const auto& c : cases)
        EXPECT_EQ(Culture::Find(c.culture)->FormatFixed(c.value, c.decimals), c.text)
            << c.culture << " " << c.value;
    EXPECT_EQ(Culture::Find("en-US")->FormatFixed(std::numeric_limits<double>::quiet_NaN(), 2),
              "NaN");
    EXPECT_EQ(Culture::Find("unknown"), nullptr);
}
