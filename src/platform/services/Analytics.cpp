#include "platform/services/Analytics.h"

#include "platform/engine/World.h"
#include "platform/io/AppSettings.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/json/Writer.h"

namespace tw {
namespace {

std::vector<AnalyticsEvent>& Log() {
    static std::vector<AnalyticsEvent> log;
    return log;
}

void Send(AnalyticsEvent e) {
    e.time = World::HasCurrent() ? World::Current().time() : 0;
    json::Writer w;
    w.BeginObject();
    w.Key("time").Double(e.time);
    w.Key("service").String(e.service);
    w.Key("name").String(e.name);
    w.Key("properties").BeginObject();
    for (auto& [k, v] : e.properties)
        w.Key(k).String(v);
    for (auto& [k, v] : e.numbers)
        w.Key(k).Int(v);
    w.EndObject();
    w.EndObject();
    std::string line = w.Take() + "\n";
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
