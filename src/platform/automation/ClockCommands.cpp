#include "platform/automation/ClockCommands.h"

#include <cctype>
#include <memory>

#include "platform/automation/Script.h"
#include "platform/time/Clock.h"

namespace tw {
namespace {

// The clock the commands move: the one installed by StartClockAt or by the first command.
std::shared_ptr<ManualClock>& Controlled() {
    static std::shared_ptr<ManualClock> clock;
    return clock;
}

bool Digits(const std::string& text, size_t at, size_t n, int& out) {
    if (at + n > text.size())
        return false;
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<DateTime> ParseClockTime(const std::string& text) {
    int y, mo, d, h, mi, s = 0;
    if (text.size() != 16 && text.size() != 19)
        return std::nullopt;
    if (!Digits(text, 0, 4, y) || text[4] != '-' || !Digits(text, 5, 2, mo) || text[7] != '-' ||
        !Digits(text, 8, 2, d) || (text[10] != ' ' && text[10] != 'T') || !Digits(text, 11, 2, h) ||
        text[13] != ':' || !Digits(text, 14, 2, mi))
        return std::nullopt;
    if (text.size() == 19 && (text[16] != ':' || !Digits(text, 17, 2, s)))
        return std::nullopt;
    return DateTime::TryCreate(y, mo, d, h, mi, s, 0, DateTimeKind::Local);
}

std::optional<TimeSpan> ParseClockSpan(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    TimeSpan total;
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        int64_t n = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) &&
               i - start < 9)
            n = n * 10 + (text[i++] - '0');
        if (i == start || i == text.size())
            return std::nullopt;
        int64_t unit = 0;
        switch (text[i++]) {
            case 'd':
                unit = TimeSpan::TicksPerDay;
                break;
            case 'h':
                unit = TimeSpan::TicksPerHour;
                break;
            case 'm':
                unit = TimeSpan::TicksPerMinute;
                break;
            case 's':
                unit = TimeSpan::TicksPerSecond;
                break;
            default:
                return std::nullopt;
        }
        total = total + TimeSpan(n * unit);
    }
    return total;
}

void StartClockAt(DateTime local) {
    auto clock = std::make_shared<ManualClock>(local, TimeZone::Machine());
    clock->FollowWorld(true);
    Controlled() = clock;
    Clock::Set(clock);
}

void RegisterClockCommands() {
    ScriptRunner::RegisterCommand(
        "clock", [](ScriptRunner&, const std::vector<std::string>& args) -> ScriptResult {
            if (args.empty())
                return ScriptResult::Ok(DateTime::Now().ToString("s"));
            if (args[0] == "set" && args.size() == 3) {
                auto at = ParseClockTime(args[1] + " " + args[2]);
                if (!at)
                    return ScriptResult::Error("clock set: expected YYYY-MM-DD HH:MM[:SS]");
                if (auto& clock = Controlled())
                    clock->Set(*at);
                else
                    StartClockAt(*at);
                return ScriptResult::Ok();
            }
            if (args[0] == "advance" && args.size() == 2) {
                auto by = ParseClockSpan(args[1]);
                if (!by)
                    return ScriptResult::Error("clock advance: expected a span such as 3h or 30m");
                if (!Controlled())
                    StartClockAt(DateTime::Now());
                Controlled()->Advance(*by);
                return ScriptResult::Ok();
            }
            return ScriptResult::Error("clock: expected set DATE TIME or advance SPAN");
        });
}

}  // namespace tw
