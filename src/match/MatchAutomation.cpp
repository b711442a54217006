#include "match/MatchAutomation.h"

#include <cmath>
#include <cstdlib>

#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/automation/Dump.h"
#include "platform/automation/Script.h"
#include "platform/json/Writer.h"
#include "platform/ui/EventSystem.h"

namespace {

gameplay* LiveMatch() {
    return tw::FindObjectOfType<gameplay>();
}

bool TakesTap(const gameplay& match, int option) {
    tw::Button* button = match.FlagButtonMode3[option].get();
    if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable())
        return false;
    tw::Vec2 centre = tw::Layout::WorldRect(button->gameObject()).Center();
    return tw::EventSystem::HitControl(centre) == button;
}

// The first option of the kind asked for that takes a tap; -1 when none does.
int OptionToPress(const gameplay& match, bool right) {
    for (int i = 0; i < 4; ++i)
        if ((i == match.rightanswerbutton) == right && TakesTap(match, i))
            return i;
    return -1;
}

tw::ScriptResult Answer(tw::ScriptRunner& runner, const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2 || (args[0] != "right" && args[0] != "wrong"))
        return tw::ScriptResult::Error("usage: answer right|wrong [MAX_SECONDS]");
    double max = 60;
    if (args.size() == 2) {
        char* end = nullptr;
        max = std::strtod(args[1].c_str(), &end);
        if (args[1].empty() || *end || !(max >= 0) || !std::isfinite(max))
            return tw::ScriptResult::Error("usage: answer right|wrong [MAX_SECONDS]");
    }
    const bool right = args[0] == "right";
    int option = -1;
    runner.WaitFor(
        [&] {
            gameplay* match = LiveMatch();
            option = match ? OptionToPress(*match, right) : -1;
            return option >= 0;
        },
        max);
    gameplay* match = LiveMatch();
    if (!match)
        return tw::ScriptResult::Error("no match is on screen");
    if (option < 0)
        return tw::ScriptResult::Error("no " + args[0] + " option took taps within " +
                                       (args.size() == 2 ? args[1] : std::string("60")) + " s");
    tw::EventSystem::Tap(match->FlagButtonMode3[option]->gameObject());
    runner.Step();
    return tw::ScriptResult::Ok();
}

void WriteInts(tw::json::Writer& w, const std::array<int, ladder::kRungs>& values) {
    w.BeginArray();
    for (int v : values)
        w.Int(v);
    w.EndArray();
}

std::string MatchDump() {
    gameplay* match = LiveMatch();
    if (!match)
        return "null";
    auto* ladder = match->GetComponent<MillionThemeHandler>();
    auto* controller = match->GetComponent<gamemanagermain>();
    tw::json::Writer w;
    w.BeginObject();
    w.Key("currentPos").Int(ladder ? ladder->currentPos() : 0);
    w.Key("enemyrightquestions").Int(match->enemyrightquestions());
    w.Key("rightanswerbutton").Int(match->rightanswerbutton);
    w.Key("statements").BeginArray();
    for (const Statements* s : match->StatementQuestionList) {
        w.BeginObject();
        w.Key("statement").String(s->statement);
        w.Key("correctAnswer").String(s->correctAnswer);
        w.Key("difficulty").Int(s->difficulty);
        w.EndObject();
    }
    w.EndArray();
    w.Key("options").BeginArray();  // of the question on screen, in button order
    for (const std::string& option : match->countrynameholder)
        w.String(option);
    w.EndArray();
    w.Key("totaltimeavailable").Int(controller ? controller->totaltimeavailable() : 0);
    w.Key("Pause").Bool(controller && controller->Pause());
    w.Key("dollarPoints");
    WriteInts(w, match->dollarPoints);
    w.Key("coinPoints");
    WriteInts(w, match->coinPoints);
    w.Key("answerable").Bool(OptionsTakeTaps(*match));
    // The result, once the results panel shows it.
    tw::GameObject* results = controller ? controller->GameOverPanel.get() : nullptr;
    w.Key("outcome");
    if (results && results->activeInHierarchy())
        w.String(match->WinLossIndex() == static_cast<int>(MatchOutcome::Win)   ? "win"
                 : match->WinLossIndex() == static_cast<int>(MatchOutcome::Tie) ? "tie"
                                                                                : "loss");
    else
        w.Null();
    w.Key("TotalCoin").Int(controller ? controller->TotalCoin() : 0);
    w.Key("WinLossIndex").Int(match->WinLossIndex());
    w.EndObject();
    return w.Take();
}

}  // namespace

bool OptionsTakeTaps(const gameplay& match) {
    for (int i = 0; i < 4; ++i)
        if (TakesTap(match, i))
            return true;
    return false;
}

void RegisterMatchAutomation() {
    tw::ScriptRunner::RegisterCommand("answer", Answer);
    tw::Dump::RegisterState("match", MatchDump);
}
