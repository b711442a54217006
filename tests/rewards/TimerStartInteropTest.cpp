// The timed box's stored start in the platform's binary date-time encoding, checked against
// the Mono runtime's own encoding of the same local instant in a zone with summer time.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/io/PlayerPrefs.h"
#include "rewards/RewardsWorld.h"

namespace {

std::string RuntimeBinary(const tw::DateTime& t, const std::string& zone) {
    char args[96];
    std::snprintf(args, sizeof args, " %d %d %d %d %d %d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    const std::string cmd =
        "TZ=" + zone + " " + TARNWICK_MONO + " " + TARNWICK_BINARY_DATE_EXE + args;
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[128];
        while (std::fgets(buf, sizeof buf, p))
            out += buf;
        ::pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

// The machine's zone for the length of a test.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(TimerStartInterop, TheStoredStartIsTheRuntimesBinaryDateTime) {
    const char* kZone = "Europe/Berlin";
    ZoneScope zone(kZone);
    for (const tw::DateTime at : {tw::DateTime(2026, 1, 15, 10, 0, 0, tw::DateTimeKind::Local),
                                  tw::DateTime(2026, 7, 15, 10, 0, 0, tw::DateTimeKind::Local)}) {
        RewardsWorld w;
        auto clock = std::make_shared<tw::ManualClock>(at, tw::TimeZone::Machine());
        tw::Clock::Set(clock);
        rewardtimer::StoreStart(kDailyKey, at.AddHours(-1));
        w.StoreProfile();
        ASSERT_TRUE(w.Launch());
        clock->Set(at);
        Tap(w, "Canvas/HomePanel/TimedBox");
        const std::string stored = tw::PlayerPrefs::GetString(kTimedBoxKey);
        EXPECT_EQ(stored, RuntimeBinary(at, kZone)) << at.ToString();
        // And it reads back as the same local instant.
        EXPECT_EQ(rewardtimer::StoredStart(kTimedBoxKey), at);
    }
}

}  // namespace
