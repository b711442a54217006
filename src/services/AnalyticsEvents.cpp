#include "services/AnalyticsEvents.h"

#include <utility>
#include <vector>

#include "platform/services/Analytics.h"

namespace analytics {

namespace {

// The property names each event's values go under, by the number of values sent. An event not
// listed, or sent with another number of values, goes without properties.
struct EventProperties {
    const char* event;
    std::vector<const char*> names;
};
const EventProperties kEventProperties[] = {
    {"ViewOpen", {"name"}},
    {"ButtonClicked", {"name"}},
    {"LevelPlayed", {"LevelName"}},
    {"MillionWon", {"LevelNumber"}},
    {"QuestionPlayed", {"LevelName", "QuestionNumber", "Price"}},
};

void Track(const std::string& name, const std::vector<std::string>& values) {
    std::vector<std::pair<std::string, std::string>> properties;
    for (const auto& entry : kEventProperties)
        if (name == entry.event && entry.names.size() == values.size())
            for (size_t i = 0; i < values.size(); ++i)
                properties.emplace_back(entry.names[i], values[i]);
    tw::Analytics::Track(name, std::move(properties));
}

}  // namespace

void Send(const std::string& name) {
    Track(name, {});
}

void Send(const std::string& name, const std::string& type) {
    Track(name, {type});
}

void Send(const std::string& name, const std::string& value1, const std::string& value2,
          const std::string& value3) {
    Track(name, {value1, value2, value3});
}

}  // namespace analytics
