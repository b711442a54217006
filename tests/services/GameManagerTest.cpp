/*
 * Checks how events sent through the game manager come out in the analytics log, and that a single
 * manager survives in a world. A table of calls covers the forms with one, two and four texts; the
 * log is emptied before each call, so its one entry belongs to that call. The written file is then
 * read back to compare a whole line.
 */
#include <gtest/gtest.h>

#include "platform/io/Files.h"
#include "services/GameManager.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

using Props = std::vector<std::pair<std::string, std::string>>;

TEST(GameManager, EventFormsAttachTheirProperties) {
    TestWorld t;
    auto* gm = NewObject("GameManager")->AddComponent<GameManager>();
    struct Case {
        std::function<void()> send;
        std::string name;
        Props props;
    };
    // The event's name decides the property keys, so a name without a known form, such as "Other",
    // is still sent but its extra texts are dropped.
    const Case cases[] = {
        {[&] { gm->SendEvent("Rematch Accepted"); }, "Rematch Accepted", {}},
        {[&] { gm->SendEvent("ViewOpen, HomePage"); }, "ViewOpen, HomePage", {}},
        {[&] { gm->SendEvent("ViewOpen", "Gamepage"); }, "ViewOpen", {{"name", "Gamepage"}}},
        {[&] { gm->SendEvent("ButtonClicked", "PlayAgain"); },
         "ButtonClicked",
         {{"name", "PlayAgain"}}},
        {[&] { gm->SendEvent("LevelPlayed", "Paris"); }, "LevelPlayed", {{"LevelName", "Paris"}}},
        {[&] { gm->SendEvent("MillionWon", "Rome"); }, "MillionWon", {{"LevelNumber", "Rome"}}},
        {[&] { gm->SendEvent("Other", "x"); }, "Other", {}},
        {[&] { gm->SendEvent("QuestionPlayed", "L", "3", "1000"); },
         "QuestionPlayed",
         {{"LevelName", "L"}, {"QuestionNumber", "3"}, {"Price", "1000"}}},
        {[&] { gm->SendEvent("Other", "a", "b", "c"); }, "Other", {}},
    };
    for (auto& c : cases) {
        Analytics::Reset();
        c.send();
        ASSERT_EQ(Analytics::Sent().size(), 1u) << c.name;
        EXPECT_EQ(Analytics::Sent()[0].name, c.name);
        EXPECT_EQ(Analytics::Sent()[0].properties, c.props) << c.name;
    }
    // Flushing comes before the read so that the events are in the file. The expected time is 0.0
    // because the world has not run a frame.
    Analytics::Flush();
    auto lines = *Files::Read(Analytics::FilePath());
    EXPECT_NE(lines.find("{\"time\":0.0,\"service\":\"events\",\"name\":\"ViewOpen\","
                         "\"properties\":{\"name\":\"Gamepage\"}}"),
              std::string::npos);
}

TEST(GameManager, ASecondInstanceDestroysItsOwnObject) {
    TestWorld t;
    auto* first = NewObject("GameManager")->AddComponent<GameManager>();
    NewObject("GameManager")->AddComponent<GameManager>();
    t.world.Tick();
    EXPECT_EQ(GameManager::Instance.get(), first);
    // Counting over all objects shows that the second manager is really gone, not just passed over
    // as the instance.
    int count = 0;
    for (auto& o : t.world.AllObjects())
        count += o->GetComponent<GameManager>() != nullptr;
    EXPECT_EQ(count, 1);
}

}  // namespace
