#include "platform/io/AppSettings.h"

#include <simdjson.h>

#include <cstdlib>

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

namespace tw {
namespace {

struct SettingsState {
    bool loaded = false;
    std::map<std::string, std::string> values, overrides;
};

SettingsState& S() {
    static SettingsState s;
    return s;
}

void Merge(const std::string& path, std::map<std::string, std::string>& into) {
    auto text = Files::Read(path);
    if (!text)
        return;
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    if (parser.parse(*text).get(doc) != simdjson::SUCCESS || !doc.is_object()) {
        Debug::LogWarning("Settings file " + path + " is not a JSON object; ignored");
        return;
    }
    for (auto [key, value] : doc.get_object()) {
        std::string k(key);
        if (value.is_string())
            into[k] = std::string(value.get_string().value());
        else if (value.is_bool())
            into[k] = value.get_bool().value() ? "1" : "0";
        else if (value.is_number())
            into[k] = simdjson::minify(value);
    }
}

void EnsureLoaded() {
    auto& s = S();
    if (s.loaded)
        return;
    s.loaded = true;
    Merge(Paths::AssetFolder() + "/settings/app.json", s.values);
    Merge(Paths::DataFolder() + "/settings.json", s.values);
}

}  // namespace

std::string AppSettings::Get(const std::string& key, const std::string& fallback) {
    EnsureLoaded();
    if (auto it = S().overrides.find(key); it != S().overrides.end())
        return it->second;
    if (auto it = S().values.find(key); it != S().values.end())
        return it->second;
    return fallback;
}

double AppSettings::GetNumber(const std::string& key, double fallback) {
    std::string text = Get(key);
    if (text.empty())
        return fallback;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    return *end ? fallback : v;
}

void AppSettings::Set(const std::string& key, const std::string& value) {
    S().overrides[key] = value;
}

void AppSettings::Reload() {
    S() = SettingsState{};
}

}  // namespace tw
