// The automation script: one command per line, "#" starts a comment. Commands wait in game
// time, press controls through the event system, type into input fields, check texts and
// states, and dump the state. Subsystems may add commands of their own.
//
//   wait SECONDS | wait-scene NAME [MAX] | wait-active PATH [MAX] | tap PATH | type PATH TEXT
//   key escape|space|return|backspace (escape is the back button)
//   expect PATH text "TEXT" | expect PATH active true|false | expect PATH interactable true|false
//   background | dump FILE|- | quit
//   if-active PATH COMMAND [ARGUMENTS]   the command, only while PATH is on screen
//   if-inactive PATH COMMAND [ARGUMENTS] the command, only while PATH is not on screen
//
// PATH is the chain of object names from a scene root, joined by "/". "background" sends the
// app to the background and brings it back.
//
// The ads SDK adds (platform/services/ads), for the full-screen ad on screen:
//   ad close                    press its close control (a rewarded ad closed early pays nothing)
//   ad finish                   watch it to its end (a rewarded ad pays), then close it
//   ad fail                     the next full-screen show fails to present
//   ad fill RATE                later loads fill at RATE (0 to 1)
//   ad wait-loaded FORMAT [MAX] wait until an ad of FORMAT has loaded
//   ad expect FORMAT|none       check which full-screen ad is on screen
// FORMAT is banner, interstitial, rewarded, rewardedInterstitial or appOpen.
//
// The wall clock adds (platform/automation/ClockCommands.h):
//   clock set YYYY-MM-DD HH:MM[:SS] | clock advance SPAN (3h, 30m, 1h30m) | clock
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace tw {

class World;
class GameObject;

struct ScriptResult {
    bool ok = true;
    std::string message;  // the error, or the text to answer with instead of "ok"
    static ScriptResult Ok(std::string reply = "") { return {true, std::move(reply)}; }
    static ScriptResult Error(std::string why) { return {false, std::move(why)}; }
};

class ScriptRunner {
public:
    using Command = std::function<ScriptResult(ScriptRunner&, const std::vector<std::string>&)>;

    explicit ScriptRunner(World& world);

    // Adds (or replaces) a command; args exclude the command's own name.
    static void RegisterCommand(const std::string& name, Command command);

    // Runs one line; empty lines and comments succeed.
    ScriptResult Execute(const std::string& line);
    // Runs a whole script; stops at the first failure, printing the line and the actual state
    // to `err`. Returns the process exit code.
    int RunFile(std::istream& in, std::ostream& err);
    // Answers each line as it arrives with "ok", "error: ..." or the command's reply.
    int RunInteractive(std::istream& in, std::ostream& out);

    World& world() { return world_; }
    bool quit() const { return quit_; }
    // How the script moves time on. By default the world ticks in fixed steps as fast as the
    // machine allows; a front-end sets a frame of its own (events, a real-time tick, drawing,
    // pacing), and waits then last as long in real time.
    void SetFrame(std::function<void()> frame) { frame_ = std::move(frame); }
    // Runs one frame.
    void Step();
    // Runs frames for `seconds`.
    void RunFor(double seconds);
    // Runs frames until `done` holds or `maxSeconds` pass (of game time with fixed steps, of
    // real time with a front-end's frames); false when time ran out or the world quit.
    bool WaitFor(const std::function<bool()>& done, double maxSeconds);
    // Any object by path, active or not.
    GameObject* Resolve(const std::string& path) const;

    static std::vector<std::string> Split(const std::string& line);

private:
    World& world_;
    std::function<void()> frame_;
    bool quit_ = false;
};

}  // namespace tw
