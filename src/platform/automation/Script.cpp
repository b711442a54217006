#include "platform/automation/Script.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <ostream>

#include "platform/automation/Dump.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/io/Files.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace tw {
namespace {

std::map<std::string, ScriptRunner::Command>& Commands();

bool ParseSeconds(const std::vector<std::string>& a, size_t i, double fallback, double& out) {
    if (a.size() <= i) {
        out = fallback;
        return true;
    }
    char* end = nullptr;
    out = std::strtod(a[i].c_str(), &end);
    return !a[i].empty() && !*end && out >= 0 && std::isfinite(out);
}

ScriptResult Wait(ScriptRunner& r, const std::vector<std::string>& a) {
    double s;
    if (a.size() != 1 || !ParseSeconds(a, 0, 0, s))
        return ScriptResult::Error("usage: wait SECONDS");
    r.RunFor(s);
    return ScriptResult::Ok();
}

ScriptResult WaitScene(ScriptRunner& r, const std::vector<std::string>& a) {
    double max;
    if (a.empty() || a.size() > 2 || !ParseSeconds(a, 1, 30, max))
        return ScriptResult::Error("usage: wait-scene NAME [MAX_SECONDS]");
    if (r.WaitFor([&] { return r.world().ActiveScene().name == a[0]; }, max))
        return ScriptResult::Ok();
    return ScriptResult::Error("scene is \"" + r.world().ActiveScene().name + "\" after " +
                               (a.size() > 1 ? a[1] : std::string("30")) + " s");
}

ScriptResult WaitActive(ScriptRunner& r, const std::vector<std::string>& a) {
    double max;
    if (a.empty() || a.size() > 2 || !ParseSeconds(a, 1, 30, max))
        return ScriptResult::Error("usage: wait-active PATH [MAX_SECONDS]");
    auto active = [&] {
        auto* o = r.Resolve(a[0]);
        return o && o->activeInHierarchy();
    };
    if (r.WaitFor(active, max))
        return ScriptResult::Ok();
    return ScriptResult::Error(a[0] + (r.Resolve(a[0]) ? " is inactive" : " does not exist"));
}

ScriptResult Tap(ScriptRunner& r, const std::vector<std::string>& a) {
    if (a.size() != 1)
        return ScriptResult::Error("usage: tap PATH");
    auto* o = r.Resolve(a[0]);
    if (!o)
        return ScriptResult::Error(a[0] + " does not exist");
    if (!o->activeInHierarchy())
        return ScriptResult::Error(a[0] + " is inactive");
    EventSystem::Tap(o);
    r.Step();
    return ScriptResult::Ok();
}

// A press of a key of the device: "escape" is the back button.
ScriptResult Key(ScriptRunner& r, const std::vector<std::string>& a) {
    static const std::map<std::string, KeyCode> kKeys = {{"escape", KeyCode::Escape},
                                                         {"space", KeyCode::Space},
                                                         {"return", KeyCode::Return},
                                                         {"backspace", KeyCode::Backspace}};
    const auto key = a.size() == 1 ? kKeys.find(a[0]) : kKeys.end();
    if (key == kKeys.end())
        return ScriptResult::Error("usage: key escape|space|return|backspace");
    Input::QueueKey(key->second);
    r.Step();
    return ScriptResult::Ok();
}

ScriptResult Type(ScriptRunner& r, const std::vector<std::string>& a) {
    if (a.size() != 2)
        return ScriptResult::Error("usage: type PATH TEXT");
    auto* o = r.Resolve(a[0]);
    auto* field = o ? o->GetComponent<InputField>() : nullptr;
    if (!field)
        return ScriptResult::Error(a[0] + " is not an input field");
    if (!field->IsInteractable())
        return ScriptResult::Error(a[0] + " does not take input");
    field->Type(a[1]);
    r.Step();
    return ScriptResult::Ok();
}

bool ParseBool(const std::string& s, bool& out) {
    if (s != "true" && s != "false")
        return false;
    out = s == "true";
    return true;
}

ScriptResult Expect(ScriptRunner& r, const std::vector<std::string>& a) {
    if (a.size() != 3)
        return ScriptResult::Error("usage: expect PATH text|active|interactable VALUE");
    auto* o = r.Resolve(a[0]);
    const std::string& what = a[1];
    if (what == "text") {
        auto* t = o ? o->GetComponent<Text>() : nullptr;
        if (!t)
            return ScriptResult::Error(a[0] + " has no text label");
        if (t->text == a[2])
            return ScriptResult::Ok();
        return ScriptResult::Error("expected text " + Dump::Quote(a[2]) + ", actual " +
                                   Dump::Quote(t->text));
    }
    bool want;
    if (!ParseBool(a[2], want))
        return ScriptResult::Error("expected true or false, got " + a[2]);
    if (what == "active") {
        bool actual = o && o->activeInHierarchy();
        if (actual == want)
            return ScriptResult::Ok();
        return ScriptResult::Error("expected active " + a[2] + ", actual " +
                                   (o ? (actual ? "true" : "false") : "no such object"));
    }
    if (what == "interactable") {
        auto* s = o ? o->GetComponent<Selectable>() : nullptr;
        if (!s)
            return ScriptResult::Error(a[0] + " is not a control");
        bool actual = s->IsInteractable();
        if (actual == want)
            return ScriptResult::Ok();
        return ScriptResult::Error(std::string("expected interactable ") + a[2] + ", actual " +
                                   (actual ? "true" : "false"));
    }
    return ScriptResult::Error("unknown expectation " + what);
}

ScriptResult Background(ScriptRunner& r, const std::vector<std::string>& a) {
    if (!a.empty())
        return ScriptResult::Error("usage: background");
    r.world().SetApplicationPaused(true);
    r.world().SetApplicationPaused(false);
    r.world().Tick();
    return ScriptResult::Ok();
}

ScriptResult DumpCommand(ScriptRunner& r, const std::vector<std::string>& a) {
    if (a.size() != 1)
        return ScriptResult::Error("usage: dump FILE|-");
    std::string json = Dump::ToJson(r.world());
    if (a[0] == "-")
        return ScriptResult::Ok(json);
    std::string error;
    if (!Files::WriteAtomic(a[0], json + "\n", &error))
        return ScriptResult::Error(error);
    return ScriptResult::Ok();
}

ScriptResult IfActive(ScriptRunner& r, const std::vector<std::string>& a);
ScriptResult IfInactive(ScriptRunner& r, const std::vector<std::string>& a);

std::map<std::string, ScriptRunner::Command>& Commands() {
    static std::map<std::string, ScriptRunner::Command> commands = {
        {"wait", Wait},
        {"wait-scene", WaitScene},
        {"wait-active", WaitActive},
        {"tap", Tap},
        {"key", Key},
        {"type", Type},
        {"expect", Expect},
        {"dump", DumpCommand},
        {"background", Background},
        {"if-active", IfActive},
        {"if-inactive", IfInactive},
    };
    return commands;
}

// The rest of the line runs only while the object is on screen (`onScreen`) or only while it
// is not: for steps that a run may or may not meet (a tip, an advert), and, one condition
// inside another, for a check that holds for one of several objects.
ScriptResult IfShown(ScriptRunner& r, const std::vector<std::string>& a, bool onScreen) {
    const std::string name = onScreen ? "if-active" : "if-inactive";
    if (a.size() < 2)
        return ScriptResult::Error("usage: " + name + " PATH COMMAND [ARGUMENTS]");
    GameObject* o = r.Resolve(a[0]);
    if ((o && o->activeInHierarchy()) != onScreen)
        return ScriptResult::Ok();
    auto it = Commands().find(a[1]);
    if (it == Commands().end())
        return ScriptResult::Error("unknown command " + a[1]);
    return it->second(r, {a.begin() + 2, a.end()});
}

ScriptResult IfActive(ScriptRunner& r, const std::vector<std::string>& a) {
    return IfShown(r, a, true);
}

ScriptResult IfInactive(ScriptRunner& r, const std::vector<std::string>& a) {
    return IfShown(r, a, false);
}

}  // namespace

ScriptRunner::ScriptRunner(World& world) : world_(world) {}

void ScriptRunner::RegisterCommand(const std::string& name, Command command) {
    Commands()[name] = std::move(command);
}

std::vector<std::string> ScriptRunner::Split(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        if (i >= line.size())
            break;
        std::string token;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                if (line[i] == '\\' && i + 1 < line.size())
                    ++i;
                token += line[i++];
            }
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                token += line[i++];
        }
        out.push_back(token);
    }
    return out;
}

GameObject* ScriptRunner::Resolve(const std::string& path) const {
    std::string p = !path.empty() && path[0] == '/' ? path.substr(1) : path;
    size_t slash = p.find('/');
    std::string root = p.substr(0, slash);
    GameObject* fallback = nullptr;
    for (auto* o : world_.RootObjects()) {
        if (o->name != root)
            continue;
        GameObject* hit = slash == std::string::npos ? o : o->FindChild(p.substr(slash + 1));
        if (hit && hit->activeInHierarchy())
            return hit;
        if (hit && !fallback)
            fallback = hit;
    }
    return fallback;
}

void ScriptRunner::Step() {
    if (frame_)
        frame_();
    else
        world_.Tick();
}

void ScriptRunner::RunFor(double seconds) {
    if (!frame_) {
        world_.RunFor(seconds);
        return;
    }
    const double end = world_.unscaledTime() + seconds;
    while (world_.unscaledTime() < end && !world_.quitRequested)
        frame_();
}

bool ScriptRunner::WaitFor(const std::function<bool()>& done, double maxSeconds) {
    if (!frame_)
        return world_.RunUntil(done, maxSeconds);
    const double end = world_.unscaledTime() + maxSeconds;
    while (!done()) {
        if (world_.unscaledTime() >= end || world_.quitRequested)
            return false;
        frame_();
    }
    return true;
}

ScriptResult ScriptRunner::Execute(const std::string& line) {
    std::string code = line;
    // A "#" inside quotes is part of the text.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        if (line[i] == '#' && !quoted) {
            code = line.substr(0, i);
            break;
        }
    }
    auto words = Split(code);
    if (words.empty())
        return ScriptResult::Ok();
    if (words[0] == "quit") {
        quit_ = true;
        world_.quitRequested = true;
        return ScriptResult::Ok();
    }
    auto it = Commands().find(words[0]);
    if (it == Commands().end())
        return ScriptResult::Error("unknown command " + words[0]);
    return it->second(*this, {words.begin() + 1, words.end()});
}

int ScriptRunner::RunFile(std::istream& in, std::ostream& err) {
    std::string line;
    int number = 0;
    while (!quit_ && !world_.quitRequested && std::getline(in, line)) {
        ++number;
        ScriptResult r = Execute(line);
        if (!r.ok) {
            err << "script line " << number << ": " << line << "\n  " << r.message << "\n";
            return 1;
        }
    }
    return 0;
}

int ScriptRunner::RunInteractive(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quit_ && !world_.quitRequested && std::getline(in, line)) {
        ScriptResult r = Execute(line);
        if (!r.ok)
            out << "error: " << r.message << "\n";
        else
            out << (r.message.empty() ? "ok" : r.message) << "\n";
        out.flush();
    }
    return 0;
}

}  // namespace tw
