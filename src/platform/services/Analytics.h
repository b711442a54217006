// The two analytics services: the event-tracking service (named events with text
// properties) and the cloud platform's standard events. Both are written as JSON lines to a
// file in the data folder: time, service, name, properties. Fire and forget: a writer of its
// own appends the lines off the frame, and an event leaves memory once written.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace tw {

struct AnalyticsEvent {
    double time = 0;      // game time when sent
    std::string service;  // "events" or "cloud"
    std::string name;
    std::vector<std::pair<std::string, std::string>> properties;  // texts, in the order given
    std::vector<std::pair<std::string, long long>> numbers;       // integer parameters
};

class Analytics {
public:
    // Event-tracking service.
    static void Track(const std::string& name,
                      std::vector<std::pair<std::string, std::string>> properties = {});
    // Cloud platform's standard events.
    static void LogAppOpen();
    static void LogLevelStart(long long levelNumber);
    static void LogEarnVirtualCurrency(const std::string& place, long long before, long long after);
    static void LogSpendVirtualCurrency(const std::string& place, long long before,
                                        long long after);

    // The events sent last in this run, the latest `kRecent` of them (for tests and the
    // dump); cleared by Reset.
    static constexpr size_t kRecent = 256;
    static const std::deque<AnalyticsEvent>& Sent();
    // Returns once every event sent so far is in its file.
    static void Flush();
    static void Reset();
    static std::string FilePath();
};

}  // namespace tw
