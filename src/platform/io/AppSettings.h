// Settings of the build and the machine (service identifiers, endpoints, the device culture,
// the app's version): a flat JSON object of texts and numbers shipped in the asset folder
// (settings/app.json), overridden key by key by "settings.json" in the data folder and by
// Set (tests and the command line).
#pragma once

#include <map>
#include <string>

namespace tw {

class AppSettings {
public:
    static std::string Get(const std::string& key, const std::string& fallback = "");
    static double GetNumber(const std::string& key, double fallback = 0);
    static void Set(const std::string& key, const std::string& value);
    // Forgets everything read and set; the files are read again on the next Get.
    static void Reload();
};

}  // namespace tw
