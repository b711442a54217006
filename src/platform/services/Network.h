// The device's network reachability. Without a real network layer, the cloud counts as
// reachable only when a cloud endpoint is configured ("cloud.endpoint"); tests may force it.
#pragma once

#include <optional>

namespace tw {

class Network {
public:
    static bool IsReachable();
    static void ForceReachable(std::optional<bool> reachable);
};

}  // namespace tw
