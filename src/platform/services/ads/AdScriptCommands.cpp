// The automation script's "ad" commands: what a viewer does with the ad on screen.
#include <cstdlib>

#include "platform/automation/Script.h"
#include "platform/engine/World.h"
#include "platform/io/AppSettings.h"
#include "platform/services/ads/AdNetwork.h"

namespace tw {
namespace {

std::string OnScreen() {
    auto f = AdNetwork::Showing();
    return f ? std::string(AdFormatName(*f)) : "none";
}

ScriptResult Ad(ScriptRunner& r, const std::vector<std::string>& a) {
    const char* usage =
        "usage: ad close | ad finish | ad fail | ad fill RATE | ad wait-loaded FORMAT [MAX] | "
        "ad expect FORMAT|none";
    if (a.empty())
        return ScriptResult::Error(usage);
    const std::string& what = a[0];
    if ((what == "close" || what == "finish") && a.size() == 1) {
        bool done = what == "close" ? AdNetwork::CloseShowing() : AdNetwork::FinishShowing();
        if (!done)
            return ScriptResult::Error("no full-screen ad is showing");
        r.world().Tick();
        return ScriptResult::Ok();
    }
    if (what == "fail" && a.size() == 1) {
        AdNetwork::FailNextShow();
        return ScriptResult::Ok();
    }
    if (what == "fill" && a.size() == 2) {
        char* end = nullptr;
        double rate = std::strtod(a[1].c_str(), &end);
        if (a[1].empty() || *end || !(rate >= 0 && rate <= 1))
            return ScriptResult::Error("the fill rate is a number from 0 to 1, got " + a[1]);
        AppSettings::Set("ads.fillRate", a[1]);
        return ScriptResult::Ok();
    }
    if (what == "wait-loaded" && (a.size() == 2 || a.size() == 3)) {
        auto format = AdFormatFromName(a[1]);
        if (!format)
            return ScriptResult::Error("unknown ad format " + a[1]);
        double max = 30;
        if (a.size() == 3) {
            char* end = nullptr;
            max = std::strtod(a[2].c_str(), &end);
            if (a[2].empty() || *end || !(max >= 0))
                return ScriptResult::Error(usage);
        }
        if (r.WaitFor([&] { return AdNetwork::HasLoaded(*format); }, max))
            return ScriptResult::Ok();
        return ScriptResult::Error("no " + a[1] + " ad loaded after " +
                                   (a.size() == 3 ? a[2] : std::string("30")) + " s");
    }
    if (what == "expect" && a.size() == 2) {
        if (a[1] != "none" && !AdFormatFromName(a[1]))
            return ScriptResult::Error("unknown ad format " + a[1]);
        if (OnScreen() == a[1])
            return ScriptResult::Ok();
        return ScriptResult::Error("expected ad " + a[1] + " on screen, actual " + OnScreen());
    }
    return ScriptResult::Error(usage);
}

}  // namespace

void AdNetwork::RegisterScriptCommands() {
    ScriptRunner::RegisterCommand("ad", Ad);
}

}  // namespace tw
