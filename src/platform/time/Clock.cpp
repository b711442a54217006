#include "platform/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/engine/World.h"

namespace tw {
namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks

class MachineZone : public TimeZone {
public:
    MachineZone() { tzset(); }
    TimeSpan UtcOffsetAt(int64_t utcTicks) const override {
        int64_t seconds = (utcTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
        if (utcTicks < kUnixEpochTicks && (utcTicks - kUnixEpochTicks) % TimeSpan::TicksPerSecond)
            --seconds;
        const auto t = static_cast<std::time_t>(seconds);
        std::tm local{};
        if (!localtime_r(&t, &local))
            return {};
        return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
    }
};

class FixedZone : public TimeZone {
public:
    explicit FixedZone(TimeSpan offset) : offset_(offset) {}
    TimeSpan UtcOffsetAt(int64_t) const override { return offset_; }

private:
    TimeSpan offset_;
};

std::shared_ptr<const Clock>& Installed() {
    static std::shared_ptr<const Clock> clock;
    return clock;
}

int64_t UtcTicksOf(DateTime t, const TimeZone& zone) {
    if (t.Kind() == DateTimeKind::Utc)
        return t.Ticks();
    return t.Ticks() - zone.UtcOffsetForLocal(t.Ticks()).Ticks();
}

}  // namespace

TimeSpan TimeZone::UtcOffsetForLocal(int64_t localTicks) const {
    // A change of clocks lies at most a day away on either side; an offset fits the local
    // time when the universal instant it gives has that same offset.
    const TimeSpan before = UtcOffsetAt(std::max<int64_t>(localTicks - TimeSpan::TicksPerDay, 0));
    const TimeSpan after = UtcOffsetAt(localTicks + TimeSpan::TicksPerDay);
    const bool beforeFits = UtcOffsetAt(localTicks - before.Ticks()) == before;
    const bool afterFits = UtcOffsetAt(localTicks - after.Ticks()) == after;
    if (beforeFits != afterFits)
        return beforeFits ? before : after;
    return std::min(before, after);
}

std::shared_ptr<const TimeZone> TimeZone::Machine() {
    static auto zone = std::make_shared<const MachineZone>();
    return zone;
}

std::shared_ptr<const TimeZone> TimeZone::Fixed(TimeSpan utcOffset) {
    return std::make_shared<const FixedZone>(utcOffset);
}

const Clock& Clock::Current() {
    auto& clock = Installed();
    if (!clock)
        clock = std::make_shared<const SystemClock>();
    return *clock;
}

std::shared_ptr<const Clock> Clock::Set(std::shared_ptr<const Clock> clock) {
    auto previous = std::move(Installed());
    Installed() = std::move(clock);
    return previous;
}

SystemClock::SystemClock() : zone_(TimeZone::Machine()) {}

int64_t SystemClock::UtcTicks() const {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    return kUnixEpochTicks +
           duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch).count();
}

ManualClock::ManualClock(DateTime now, TimeSpan utcOffset) : zone_(TimeZone::Fixed(utcOffset)) {
    Set(now);
}

ManualClock::ManualClock(DateTime now, std::shared_ptr<const TimeZone> zone)
    : zone_(zone ? std::move(zone) : TimeZone::Fixed({})) {
    Set(now);
}

void ManualClock::Set(DateTime now) {
    if (follow_)
        FollowedSeconds();  // counts on from this moment
    utcTicks_ = UtcTicksOf(now, *zone_);
    followed_ = 0;
}

void ManualClock::Advance(TimeSpan by) {
    utcTicks_ = DateTime(utcTicks_).Add(by).Ticks();
}

void ManualClock::SetUtcOffset(TimeSpan utcOffset) {
    zone_ = TimeZone::Fixed(utcOffset);
}

void ManualClock::FollowWorld(bool follow) {
    if (follow_ && !follow)
        Set(DateTime(UtcTicks(), DateTimeKind::Utc));
    if (!follow_ && follow) {
        // Time that passed before does not count.
        world_ = World::HasCurrent() ? &World::Current() : nullptr;
        worldLast_ = world_ ? world_->unscaledTime() : 0;
    }
    follow_ = follow;
}

double ManualClock::FollowedSeconds() const {
    if (!World::HasCurrent())
        return followed_;
    const World& world = World::Current();
    const double now = world.unscaledTime();
    // Another world counts from its start (one made in the same place shows by its time).
    if (&world != world_ || now < worldLast_) {
        world_ = &world;
        worldLast_ = 0;
    }
    followed_ += now - worldLast_;
    worldLast_ = now;
    return followed_;
}

int64_t ManualClock::UtcTicks() const {
    if (!follow_)
        return utcTicks_;
    return DateTime(utcTicks_).Add(TimeSpan::FromSeconds(FollowedSeconds())).Ticks();
}

}  // namespace tw
