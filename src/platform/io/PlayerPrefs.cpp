#include "platform/io/PlayerPrefs.h"

#include <cstdlib>
#include <sstream>

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/Storage.h"

namespace tw {
namespace {

// File format: a header line, then one entry per line: a type letter (i, f, s), a tab, the
// escaped key, a tab, the escaped value. The last line is "end" so truncation is detected.
constexpr const char* kHeader = "tarnwick-prefs 1";
// Far above what the game's keys take; a larger file is not read.
constexpr size_t kMaxPreferenceBytes = 16u << 20;

struct Store {
    std::map<std::string, PlayerPrefs::Value> values;
    bool loaded = false;
};

Store& S() {
    static Store s;
    return s;
}

void EnsureLoaded() {
    if (!S().loaded)
        PlayerPrefs::Load();
}

std::string Escape(const std::string& in) {
    std::string out;
    for (char c : in) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool Unescape(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        if (++i >= in.size())
            return false;
        switch (in[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

bool Parse(const std::string& text, std::map<std::string, PlayerPrefs::Value>& out,
           std::string& why) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        why = "missing header";
        return false;
    }
    bool ended = false;
    while (std::getline(in, line)) {
        if (ended) {
            why = "data after the end marker";
            return false;
        }
        if (line == "end") {
            ended = true;
            continue;
        }
        size_t t1 = line.find('\t'), t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        if (t1 != 1 || t2 == std::string::npos) {
            why = "malformed line";
            return false;
        }
        std::string key, value;
        if (!Unescape(line.substr(2, t2 - 2), key) || !Unescape(line.substr(t2 + 1), value)) {
            why = "bad escape";
            return false;
        }
        char type = line[0];
        char* end = nullptr;
        if (type == 'i') {
            long v = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end) {
                why = "bad integer";
                return false;
            }
            out[key] = static_cast<int>(v);
        } else if (type == 'f') {
            float v = std::strtof(value.c_str(), &end);
            if (value.empty() || *end) {
                why = "bad float";
                return false;
            }
            out[key] = v;
        } else if (type == 's') {
            out[key] = value;
        } else {
            why = "unknown type";
            return false;
        }
    }
    if (!ended) {
        why = "truncated";
        return false;
    }
    return true;
}

template <class T>
T Get(const std::string& key, T fallback) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end())
        return fallback;
    if (auto* v = std::get_if<T>(&it->second))
        return *v;
    return fallback;
}

}  // namespace

std::string PlayerPrefs::FilePath() {
    return Paths::DataFolder() + "/prefs.txt";
}

void PlayerPrefs::Load() {
    auto& s = S();
    s.values.clear();
    s.loaded = true;
    if (!Files::Exists(FilePath()))
        return;
    std::string why;
    auto text = Files::Read(FilePath(), kMaxPreferenceBytes, &why);
    std::map<std::string, Value> parsed;
    if (text && Parse(*text, parsed, why)) {
        s.values = std::move(parsed);
        return;
    }
    // The next save must not destroy what could not be read.
    std::string keptAs = Storage::SetAside(FilePath(), "unreadable");
    Debug::LogWarning("Preference file " + FilePath() + " is unreadable (" + why +
                      "); starting with empty preferences" +
                      (keptAs.empty() ? std::string() : ", the file is kept as " + keptAs));
}

int PlayerPrefs::GetInt(const std::string& key, int d) {
    return Get<int>(key, d);
}
float PlayerPrefs::GetFloat(const std::string& key, float d) {
    return Get<float>(key, d);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
    return Get<std::string>(key, d);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    EnsureLoaded();
    S().values[key] = value;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    EnsureLoaded();
    S().values[key] = value;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    S().values[key] = value;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    EnsureLoaded();
    return S().values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    EnsureLoaded();
    S().values.erase(key);
}

void PlayerPrefs::DeleteAll() {
    EnsureLoaded();
    S().values.clear();
    Cleared().Invoke();
}

Signal<>& PlayerPrefs::Cleared() {
    static Signal<> cleared;
    return cleared;
}

const std::map<std::string, PlayerPrefs::Value>& PlayerPrefs::All() {
    EnsureLoaded();
    return S().values;
}

bool PlayerPrefs::Save() {
    EnsureLoaded();
    std::ostringstream out;
    out << kHeader << "\n";
    for (auto& entry : S().values) {
        const std::string& key = entry.first;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>)
                    out << "i\t" << Escape(key) << "\t" << v << "\n";
                else if constexpr (std::is_same_v<T, float>) {
                    std::ostringstream f;
                    f.precision(9);
                    f << v;
                    out << "f\t" << Escape(key) << "\t" << f.str() << "\n";
                } else
                    out << "s\t" << Escape(key) << "\t" << Escape(v) << "\n";
            },
            entry.second);
    }
    out << "end\n";
    std::string error;
    if (!Files::WriteAtomic(FilePath(), out.str(), &error)) {
        Debug::LogError("Preferences not saved: " + error);
        return false;
    }
    return true;
}

}  // namespace tw
