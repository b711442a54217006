// The wall clock: the present moment in universal time and the zone of local time. Game code
// reads it through DateTime::Now and DateTime::UtcNow; tests install a ManualClock.
#pragma once

#include <memory>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace tw {

class World;

class TimeZone {
public:
    virtual ~TimeZone() = default;
    // How far local time is ahead of universal time at a universal instant.
    virtual TimeSpan UtcOffsetAt(int64_t utcTicks) const = 0;
    // The offset that applies to a local time of day. A time skipped or repeated when the
    // clocks change takes the smaller of the two offsets around the change (standard time).
    TimeSpan UtcOffsetForLocal(int64_t localTicks) const;

    // The machine's zone (the TZ variable or the system setting).
    static std::shared_ptr<const TimeZone> Machine();
    static std::shared_ptr<const TimeZone> Fixed(TimeSpan utcOffset);
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t UtcTicks() const = 0;
    virtual const TimeZone& Zone() const = 0;

    // The clock in use: the system clock unless another one was set.
    static const Clock& Current();
    // Installs a clock (nothing: the system clock again) and returns the one it replaces.
    static std::shared_ptr<const Clock> Set(std::shared_ptr<const Clock> clock);
};

// The machine's clock and zone.
class SystemClock : public Clock {
public:
    SystemClock();
    int64_t UtcTicks() const override;
    const TimeZone& Zone() const override { return *zone_; }

private:
    std::shared_ptr<const TimeZone> zone_;
};

// A clock that stands still until it is set or advanced, in a zone of fixed offset. It may
// also run with the current world's real time, so that the wall clock moves as frames pass.
class ManualClock : public Clock {
public:
    // `now` of universal kind is taken as it is, any other as local time of the zone.
    explicit ManualClock(DateTime now, TimeSpan utcOffset = {});
    // The same in the given zone (the machine's, for a run started at a chosen local time).
    ManualClock(DateTime now, std::shared_ptr<const TimeZone> zone);

    void Set(DateTime now);
    void Advance(TimeSpan by);
    void SetUtcOffset(TimeSpan utcOffset);
    void FollowWorld(bool follow);

    int64_t UtcTicks() const override;
    const TimeZone& Zone() const override { return *zone_; }

private:
    // Real seconds of the worlds run since the clock was set while it followed them.
    double FollowedSeconds() const;

    int64_t utcTicks_ = 0;
    std::shared_ptr<const TimeZone> zone_;
    bool follow_ = false;
    mutable const World* world_ = nullptr;
    mutable double worldLast_ = 0;
    mutable double followed_ = 0;
};

}  // namespace tw
