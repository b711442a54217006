#include "platform/services/Analytics.h"

#include <cstdio>

#include "platform/engine/World.h"
#include "platform/io/AppSettings.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/json/JsonQuote.h"

namespace tw {
namespace {

std::vector<AnalyticsEvent>& Log() {
    static std::vector<AnalyticsEvent> log;
    return log;
}

void Send(AnalyticsEvent e) {
    e.time = World::HasCurrent() ? World::Current().time() : 0;
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", e.time);
    std::string line = "{\"time\":";
    line += time;
    line += ",\"service\":";
    line += JsonQuote(e.service);
    line += ",\"name\":";
    line += JsonQuote(e.name);
    line += ",\"properties\":{";
    JsonSeparator sep;
    for (auto& [k, v] : e.properties) {
        line += sep.next();
        line += JsonQuote(k);
        line += ':';
        line += JsonQuote(v);
    }
    for (auto& [k, v] : e.numbers) {
        line += sep.next();
        line += JsonQuote(k);
        line += ':';
        line += std::to_string(v);
    }
    line += "}}\n";
    Files::Append(Analytics::FilePath(), line);
    Log().push_back(std::move(e));
}

}  // namespace

std::string Analytics::FilePath() {
    return Paths::DataFolder() + "/" + AppSettings::Get("analytics.file", "analytics.jsonl");
}

void Analytics::Track(const std::string& name,
                      std::vector<std::pair<std::string, std::string>> properties) {
    Send({0, "events", name, std::move(properties), {}});
}

void Analytics::LogAppOpen() {
    Send({0, "cloud", "app_open", {}, {}});
}

void Analytics::LogLevelStart(long long levelNumber) {
    Send({0, "cloud", "level_start", {}, {{"level_number", levelNumber}}});
}

void Analytics::LogEarnVirtualCurrency(const std::string& place, long long before,
                                       long long after) {
    Send({0,
          "cloud",
          "earn_virtual_currency",
          {{"place", place}},
          {{"amount_before", before}, {"new_amount", after}}});
}

void Analytics::LogSpendVirtualCurrency(const std::string& place, long long before,
                                        long long after) {
    Send({0,
          "cloud",
          "spend_virtual_currency",
          {{"place", place}},
          {{"amount_before", before}, {"new_amount", after}}});
}

const std::vector<AnalyticsEvent>& Analytics::Sent() {
    return Log();
}
void Analytics::Reset() {
    Log().clear();
}

}  // namespace tw
