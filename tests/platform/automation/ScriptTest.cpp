#include <gtest/gtest.h>

#include <sstream>

#include "platform/automation/Dump.h"
#include "platform/automation/Script.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Builder.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

class Script : public ::testing::Test {
protected:
    Script() {
        t.world.RegisterScene("Home", [this] {
            auto* canvas = ui::MakeCanvas("Canvas");
            auto* b =
                ui::MakeButton("Play", canvas, {0, 0}, {400, 150}, "Play", Color::Hex(0x2255aa));
            label = ui::MakeText("Count", canvas, {0, 300}, {400, 100}, "0");
            b->onClick.Connect([this] { label->text = std::to_string(++count); });
            auto* panel = ui::MakeRect("Panel", canvas, {0, -400}, {400, 100});
            panel->SetActive(false);
            auto* field = ui::MakeImage("Name", canvas, {0, -600}, {400, 100}, Color::White())
                              ->gameObject()
                              ->AddComponent<InputField>();
            field->onEndEdit.Connect([this](const std::string& s) { label->text = s; });
        });
        t.world.LoadScene("Home");
    }
    TestWorld t;
    Text* label = nullptr;
    int count = 0;
};

TEST_F(Script, CommandsPressWaitAndCheckAsAPlayerWould) {
    ScriptRunner runner(t.world);
    std::istringstream script(R"(# a comment
wait-scene Home 1
tap Canvas/Play
expect Canvas/Count text "1"
wait 0.5
expect Canvas/Panel active false
expect Canvas/Play interactable true
type Canvas/Name "Zoë # not a comment"
expect Canvas/Count text "Zoë # not a comment"
quit
tap Canvas/Play
)");
    std::ostringstream err;
    EXPECT_EQ(runner.RunFile(script, err), 0) << err.str();
    EXPECT_EQ(count, 1) << "nothing runs after quit";
}

TEST_F(Script, AStepOnlyWhileItsObjectIsOnScreen) {
    ScriptRunner runner(t.world);
    std::istringstream script(R"(wait-scene Home 1
if-active Canvas/Panel tap Canvas/Play
expect Canvas/Count text "0"
if-active Canvas/Play tap Canvas/Play
expect Canvas/Count text "1"
)");
    std::ostringstream err;
    EXPECT_EQ(runner.RunFile(script, err), 0) << err.str();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(runner.Execute("if-active Canvas/Play").ok);
    EXPECT_FALSE(runner.Execute("if-active Canvas/Play jump").ok);
    EXPECT_FALSE(runner.Execute("if-active Canvas/Play tap Canvas/Nothing").ok)
        << "the command's own failure is reported";
}

TEST_F(Script, AStepOnlyWhileItsObjectIsNotOnScreen) {
    ScriptRunner runner(t.world);
    std::istringstream script(R"(wait-scene Home 1
if-inactive Canvas/Play tap Canvas/Play
expect Canvas/Count text "0"
if-inactive Canvas/Panel tap Canvas/Play
expect Canvas/Count text "1"
)");
    std::ostringstream err;
    EXPECT_EQ(runner.RunFile(script, err), 0) << err.str();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(runner.Execute("if-inactive Canvas/Panel").ok);
    EXPECT_FALSE(runner.Execute("if-inactive Canvas/Panel jump").ok);
    EXPECT_FALSE(runner.Execute("if-inactive Canvas/Panel expect Canvas/Count text \"0\"").ok)
        << "the command's own failure is reported";
}

TEST_F(Script, NestedConditionsCheckThatOneOfSeveralObjectsIsOnScreen) {
    ScriptRunner runner(t.world);
    const std::string oneOfThem =
        "if-inactive Canvas/Panel if-inactive Canvas/Name expect Canvas/Play active true";
    ASSERT_TRUE(runner.Execute("wait-scene Home 1").ok);
    runner.Resolve("Canvas/Name")->SetActive(false);
    EXPECT_TRUE(runner.Execute(oneOfThem).ok);
    runner.Resolve("Canvas/Play")->SetActive(false);
    EXPECT_FALSE(runner.Execute(oneOfThem).ok) << "none of the three is on screen";
    runner.Resolve("Canvas/Panel")->SetActive(true);
    EXPECT_TRUE(runner.Execute(oneOfThem).ok);
}

TEST_F(Script, FailuresNameTheLineAndTheActualState) {
    struct Case {
        std::string line, message;
    };
    const Case cases[] = {
        {"expect Canvas/Count text \"9\"", "expected text \"9\", actual \"0\""},
        {"expect Canvas/Panel active true", "expected active true, actual false"},
        {"tap Canvas/Panel", "Canvas/Panel is inactive"},
        {"tap Canvas/Nothing", "Canvas/Nothing does not exist"},
        {"wait-active Canvas/Panel 0.5", "Canvas/Panel is inactive"},
        {"wait-scene Elsewhere 0.2", "scene is \"Home\" after 0.2 s"},
        {"wait -1", "usage: wait SECONDS"},
        {"fly away", "unknown command fly"},
    };
    for (auto& c : cases) {
        ScriptRunner runner(t.world);
        std::istringstream in("wait 0.1\n" + c.line + "\n");
        std::ostringstream err;
        EXPECT_EQ(runner.RunFile(in, err), 1) << c.line;
        EXPECT_NE(err.str().find("script line 2: " + c.line), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

struct PauseListener : Component {
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

TEST_F(Script, BackgroundSendsTheAppAwayAndBack) {
    t.world.Tick();  // the scene is up: the listener is not swept away with the load
    auto* listener = NewObject("Listener")->AddComponent<PauseListener>();
    ScriptRunner runner(t.world);
    EXPECT_TRUE(runner.Execute("background").ok);
    EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(t.world.applicationPaused());
    EXPECT_FALSE(runner.Execute("background 5").ok);
}

TEST(ScriptNumbers, OnlyWholeDecimalNumbersParse) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"0", true, 0},           {"42", true, 42},
        {"-3", true, -3},         {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"1e3", false, 0},
        {"0x5", false, 0},        {"2abc", false, 0},
        {"+4", false, 0},         {"", false, 0},
        {" 5", false, 0},         {"5 ", false, 0},
        {"1.0", false, 0},
    };
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(tw::ParseInt(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST_F(Script, InteractiveModeAnswersEveryLine) {
    ScriptRunner runner(t.world);
    Dump::RegisterState("counter", [this] { return std::to_string(count); });
    std::istringstream in(
        "wait 0.1\ntap Canvas/Play\nexpect Canvas/Count text \"2\"\ndump -\nquit\n");
    std::ostringstream out;
    runner.RunInteractive(in, out);
    Dump::UnregisterState("counter");
    std::istringstream lines(out.str());
    std::string l1, l2, l3, l4, l5;
    std::getline(lines, l1);
    std::getline(lines, l2);
    std::getline(lines, l3);
    std::getline(lines, l4);
    std::getline(lines, l5);
    EXPECT_EQ(l1, "ok");
    EXPECT_EQ(l2, "ok");
    EXPECT_EQ(l3, "error: expected text \"2\", actual \"1\"");
    EXPECT_EQ(l4.rfind("{\"scene\":\"Home\"", 0), 0u) << l4;
    EXPECT_NE(l4.find("\"counter\":1"), std::string::npos) << l4;
    EXPECT_NE(
        l4.find("{\"path\":\"Canvas/Play\",\"active\":true,\"components\":[\"Image\",\"Button\"],"
                "\"interactable\":true}"),
        std::string::npos);
    EXPECT_EQ(l5, "ok");
}

}  // namespace
