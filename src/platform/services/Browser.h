// Opening an address in the device's browser. Headless, the address is recorded and logged.
#pragma once

#include <string>
#include <vector>

namespace tw {

class Browser {
public:
    static void Open(const std::string& url);
    // Every address opened in this run, in order (for tests and the dump).
    static const std::vector<std::string>& Opened();
    static void Reset();
};

}  // namespace tw
