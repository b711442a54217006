#include "platform/automation/Dump.h"

#include <cxxabi.h>

#include <cstdio>
#include <map>
#include <memory>

#include "platform/engine/World.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/json/JsonQuote.h"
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
    if (n.rfind("tw::", 0) == 0)
        n = n.substr(4);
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

void Dump::UnregisterState(const std::string& name) {
    Providers().erase(name);
}

std::string Dump::Quote(const std::string& s) { return JsonQuote(s); }

std::string Dump::ToJson(World& world) {
    std::string out = "{\"scene\":";
    out += Quote(world.ActiveScene().name);
    out += ",\"time\":";
    out += Number(world.time());
    out += ",\"frame\":";
    out += std::to_string(world.frameCount());
    out += ",\"objects\":[";
    JsonSeparator objects;
    for (auto& o : world.AllObjects()) {
        if (o->destroyRequested()) continue;
        out += objects.next();
        out += "{\"path\":";
        out += Quote(o->Path());
        out += ",\"active\":";
        out += o->activeInHierarchy() ? "true" : "false";
        out += ",\"components\":[";
        JsonSeparator comps;
        for (auto& c : o->components()) {
            out += comps.next();
            out += Quote(TypeName(*c));
        }
        out += ']';
        if (auto* t = o->GetComponent<Text>()) {
            out += ",\"text\":";
            out += Quote(t->text);
        }
        if (auto* s = o->GetComponent<Selectable>()) {
            out += ",\"interactable\":";
            out += s->IsInteractable() ? "true" : "false";
        }
        out += '}';
    }
    out += "],\"prefs\":{";
    JsonSeparator prefs;
    for (auto& [key, value] : PlayerPrefs::All()) {
        out += prefs.next();
        out += Quote(key);
        out += ':';
        if (auto* i = std::get_if<int>(&value))
            out += std::to_string(*i);
        else if (auto* f = std::get_if<float>(&value))
            out += Number(*f);
        else
            out += Quote(std::get<std::string>(value));
    }
    out += "},\"state\":{";
    JsonSeparator state;
    for (auto& [name, provider] : Providers()) {
        out += state.next();
        out += Quote(name);
        out += ':';
        out += provider();
    }
    out += "}}";
    return out;
}

}  // namespace tw
