#include "rewards/TimerText.h"

std::string CountdownText(tw::TimeSpan r) {
    using std::to_string;
    if (r.TotalDays() >= 1)
        return to_string(r.Days()) + "d " + to_string(r.Hours()) + "h ";
    if (r.TotalHours() >= 1)
        return to_string(r.Hours()) + "h " + to_string(r.Minutes()) + "m ";
    if (r.TotalMinutes() >= 1)
        return to_string(r.Minutes()) + "m " + to_string(r.Seconds()) + "s ";
    return to_string(static_cast<int>(r.TotalSeconds())) + "s";
}
