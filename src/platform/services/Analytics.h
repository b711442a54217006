// The two analytics services: the event-tracking service (named events with text
// properties) and the cloud platform's standard events. Both are written as JSON lines to a
// file in the data folder: time, service, name, properties. Fire and forget.
#pragma once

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

    // What was sent in this run (for tests and the dump); cleared by Reset.
    static const std::vector<AnalyticsEvent>& Sent();
    static void Reset();
    static std::string FilePath();
};

}  // namespace tw
