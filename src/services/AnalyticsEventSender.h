// Sends one analytics event each time its scene object is enabled: the event named by the
// text before the comma of `eventType`, with the text after it as its type.
#pragma once

#include <string>

#include "platform/engine/World.h"

class AnalyticsEventSender : public tw::Component {
public:
    bool onEnabled = true;
    std::string eventType;  // "event name,event type", set in the scene

    void SendEvent(const std::string& et);

protected:
    void OnEnable() override;
};
