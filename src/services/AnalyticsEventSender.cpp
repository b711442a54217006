/*
 * Splits a comma-separated setting into an event name and type and sends them, on enabling or on a
 * direct call.
 */
#include "services/AnalyticsEventSender.h"

#include "platform/engine/Debug.h"
#include "services/AnalyticsEvents.h"

void AnalyticsEventSender::OnEnable() {
    if (onEnabled)
        SendEvent(eventType);
}

void AnalyticsEventSender::SendEvent(const std::string& et) {
    const size_t comma = et.find(',');
    if (comma == std::string::npos) {
        tw::Debug::LogWarning("Analytics event \"" + et + "\" has no type after a comma");
        return;
    }
    // Text after a second comma is dropped: "a,b,c" sends "a" with type "b".
    const size_t end = et.find(',', comma + 1);
    const std::string type =
        et.substr(comma + 1, end == std::string::npos ? std::string::npos : end - comma - 1);
    analytics::Send(et.substr(0, comma), type);
}
