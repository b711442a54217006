// Opening an address in the device's browser. Headless, the address is recorded and logged;
// with the system browser switched on (the window), it is also handed to the desktop's opener
// as a single argument, never through a shell. Only http and https addresses are opened.
#pragma once

#include <string>
#include <vector>

namespace tw {

class Browser {
public:
    // False when the address was refused (not a web address) or the opener could not start.
    static bool Open(const std::string& url);
    // Whether addresses go to the desktop's browser as well as to the record.
    static void UseSystemBrowser(bool use);
    // An absolute http or https address without spaces or control characters.
    static bool IsWebAddress(const std::string& url);
    // Every address opened in this run, in order (for tests and the dump).
    static const std::vector<std::string>& Opened();
    static void Reset();
};

}  // namespace tw
