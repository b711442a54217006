#include "platform/services/Network.h"

#include "platform/io/AppSettings.h"

namespace tw {
namespace {
std::optional<bool>& Forced() {
    static std::optional<bool> forced;
    return forced;
}
}  // namespace

bool Network::IsReachable() {
    if (Forced())
        return *Forced();
    return !AppSettings::Get("cloud.endpoint").empty();
}

void Network::ForceReachable(std::optional<bool> reachable) {
    Forced() = reachable;
}

}  // namespace tw
