#include "platform/automation/Dump.h"

#include <cxxabi.h>

#include <cstdio>
#include <map>
#include <memory>

#include "platform/engine/World.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

namespace tw {
namespace {

std::map<std::string, std::function<std::string()>>& Providers() {
    static std::map<std::string, std::function<std::string()>> providers;
    return providers;
}

std::string TypeName(const Component& c) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
    std::string n = status == 0 && name ? name.get() : typeid(c).name();
    if (n.rfind("tw::", 0) == 0) n = n.substr(4);
    return n;
}

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

}  // namespace

void Dump::RegisterState(const std::string& name, std::function<std::string()> provider) {
    Providers()[name] = std::move(provider);
}

void Dump::UnregisterState(const std::string& name) { Providers().erase(name); }

std::string Dump::Quote(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string Dump::ToJson(World& world) {
    std::string out = "{\"scene\":" + Quote(world.ActiveScene().name) +
                      ",\"time\":" + Number(world.time()) +
                      ",\"frame\":" + std::to_string(world.frameCount()) + ",\"objects\":[";
    bool first = true;
    for (auto& o : world.AllObjects()) {
        if (o->destroyRequested()) continue;
        out += first ? "{" : ",{";
        first = false;
        out += "\"path\":" + Quote(o->Path()) +
               ",\"active\":" + (o->activeInHierarchy() ? "true" : "false") + ",\"components\":[";
        bool firstComp = true;
        for (auto& c : o->components()) {
            out += (firstComp ? "" : ",") + Quote(TypeName(*c));
            firstComp = false;
        }
        out += "]";
        if (auto* t = o->GetComponent<Text>()) out += ",\"text\":" + Quote(t->text);
        if (auto* s = o->GetComponent<Selectable>())
            out += std::string(",\"interactable\":") + (s->IsInteractable() ? "true" : "false");
        out += "}";
    }
    out += "],\"prefs\":{";
    first = true;
    for (auto& [key, value] : PlayerPrefs::All()) {
        out += (first ? "" : ",") + Quote(key) + ":";
        first = false;
        if (auto* i = std::get_if<int>(&value))
            out += std::to_string(*i);
        else if (auto* f = std::get_if<float>(&value))
            out += Number(*f);
        else
            out += Quote(std::get<std::string>(value));
    }
    out += "},\"state\":{";
    first = true;
    for (auto& [name, provider] : Providers()) {
        out += (first ? "" : ",") + Quote(name) + ":" + provider();
        first = false;
    }
    return out + "}}";
}

}  // namespace tw
