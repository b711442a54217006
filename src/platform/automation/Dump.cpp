#include "platform/automation/Dump.h"

#include <cxxabi.h>

#include <cstdio>
#include <map>
#include <memory>

#include "platform/engine/World.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/json/Writer.h"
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

}  // namespace

void Dump::RegisterState(const std::string& name, std::function<std::string()> provider) {
    Providers()[name] = std::move(provider);
}

void Dump::UnregisterState(const std::string& name) {
    Providers().erase(name);
}

std::string Dump::Quote(const std::string& s) {
    std::string out;
    json::AppendQuoted(out, s);
    return out;
}

std::string Dump::ToJson(World& world) {
    json::Writer w;
    w.BeginObject();
    w.Key("scene").String(world.ActiveScene().name);
    w.Key("time").Double(world.time());
    w.Key("frame").Int(world.frameCount());
    w.Key("objects").BeginArray();
    for (auto& o : world.AllObjects()) {
        if (o->destroyRequested())
            continue;
        w.BeginObject();
        w.Key("path").String(o->Path());
        w.Key("active").Bool(o->activeInHierarchy());
        w.Key("components").BeginArray();
        for (auto& c : o->components())
            w.String(TypeName(*c));
        w.EndArray();
        if (auto* t = o->GetComponent<Text>())
            w.Key("text").String(t->text);
        if (auto* s = o->GetComponent<Selectable>())
            w.Key("interactable").Bool(s->IsInteractable());
        w.EndObject();
    }
    w.EndArray();
    w.Key("prefs").BeginObject();
    for (auto& [key, value] : PlayerPrefs::All()) {
        w.Key(key);
        if (auto* i = std::get_if<int>(&value))
            w.Int(*i);
        else if (auto* f = std::get_if<float>(&value))
            w.Float(*f);
        else
            w.String(std::get<std::string>(value));
    }
    w.EndObject();
    w.Key("state").BeginObject();
    for (auto& [name, provider] : Providers())
        w.Key(name).Raw(provider());
    w.EndObject();
    w.EndObject();
    return w.Take();
}

}  // namespace tw
