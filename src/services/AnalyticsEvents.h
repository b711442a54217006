// The one way game code sends an event to the event-tracking service: the call names the event
// and its values, and each value goes under the property name its event gives it.
#pragma once

#include <string>

namespace analytics {

// An event with no properties.
void Send(const std::string& name);
// "ViewOpen" and "ButtonClicked": "name"; "LevelPlayed": "LevelName"; "MillionWon":
// "LevelNumber"; any other event goes without properties.
void Send(const std::string& name, const std::string& type);
// "QuestionPlayed": "LevelName", "QuestionNumber", "Price"; any other event goes without
// properties.
void Send(const std::string& name, const std::string& value1, const std::string& value2,
          const std::string& value3);

}  // namespace analytics
