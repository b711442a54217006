/*
 * Plays scripted sessions of the built game through its command line and compares all they print
 * with stored text. Script pieces are joined into one Journey for each test parameter; the test
 * runs the headless binary on it in a temporary directory and keeps the output. A run that reports
 * an error ends the test before its output can be recorded or compared. The comparison rests on a
 * repeatable run, hence the fixed seed, the set clock and the fresh data directory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/io/Files.h"
#include "support/RunGame.h"

// The state dumps of four scripted journeys, compared with the ones recorded in
// tests/app/journeys: a change that means to keep the game's behaviour keeps them byte for byte.
// TARNWICK_RECORD_JOURNEYS=1 writes them afresh (and the test then says so and fails, so that a
// recording is always a deliberate step whose difference is read before it is committed).
namespace {

// Steps from a launch into the tutorial match, up to its first question.
const char* kToFirstQuestion =
    "clock set 2026-03-02 09:30\n"
    "wait-scene GamePage 30\n"
    "wait 0.6\n"
    "tap Canvas/TutorialPanel/Card/OkButton\n"
    "wait 2.6\n";

// One right answer and the ladder after it; tips, adverts and the praise answered as they come.
const char* kStep =
    "answer right\n"
    "wait 2.8\n"
    "if-active Canvas/TutorialPanel tap Canvas/TutorialPanel/Card/OkButton\n"
    "wait-active Canvas/LadderPanel/ContinuePanel 10\n"
    "tap Canvas/LadderPanel/ContinuePanel\n"
    "wait 1.5\n"
    "if-active AdCanvas/FullScreenAd ad close\n"
    "wait 1\n"
    "if-active Canvas/TutorialPanel tap Canvas/TutorialPanel/Card/OkButton\n";

// The climb of the tutorial match from its first question to the high-score panel.
std::string Climb() {
    std::string s;
    for (int i = 0; i < 13; ++i)
        s += kStep;
    // The fourteenth answer stands outside the loop because the high-score panel follows it: kStep
    // would wait for the ladder's ContinuePanel instead.
    s += "answer right\nwait 2.8\nwait-active Canvas/HighScorePanel 30\n";
    return s;
}

// Dumps the high-score panel and then the lucky wheel. wheelButton is the last part of a button's
// path on the wheel's card, "WatchButton" or "NoButton", and what follows the tap is left to the
// caller.
std::string TutorialWonToResults(const std::string& wheelButton) {
    return std::string(kToFirstQuestion) + Climb() + "dump -\n" +
           "tap Canvas/HighScorePanel/Card/CloseButton\n"
           "wait-active Canvas/LuckyWheelPanel 30\n"
           "dump -\n"
           "tap Canvas/LuckyWheelPanel/Card/" +
           wheelButton + "\n";
}

// The name must differ between journeys: it becomes the recording's file name, part of the
// temporary directory and the test's own name.
struct Journey {
    const char* name;
    std::string script;
};

// The default case serves index 3, so a new journey needs its own case and a wider Range in the
// instantiation below. Widening the Range alone would give home-screen twice, and GoogleTest
// refuses duplicate parameter names.
Journey Journeys(int i) {
    switch (i) {
        case 0:
            return {"first-launch", std::string(kToFirstQuestion) + "dump -\n" +
                                        "answer wrong\nwait 1.1\ndump -\n"
                                        "tap Canvas/FirstMistakePanel/Card/OkButton\nwait 1\n" +
                                        kStep + kStep +
                                        "dump -\nkey escape\nwait 0.5\ndump -\nquit\n"};
        case 1:
            // Here the wheel's advert is played out with "ad finish", while the adverts met during
            // the climb are closed.
            return {"won-match-with-wheel",
                    TutorialWonToResults("WatchButton") +
                        "wait 1.6\nad finish\nwait-active Canvas/ResultsPanel 30\nwait 17\n"
                        "dump -\n"
                        "tap Canvas/ResultsPanel/Card/HomeButton\nwait-scene MainPage 30\n"
                        "wait 2\ndump -\nquit\n"};
        case 2:
            // Loses two matches after the win: the first rematch offer is accepted and the second
            // declined, which leads on to the rating panel and the results.
            return {
                "lost-match-with-rematch",
                TutorialWonToResults("NoButton") +
                    "wait-active Canvas/ResultsPanel 30\nwait 17\n"
                    "tap Canvas/ResultsPanel/Card/NextLevelButton\nwait 9\n"
                    "wait-scene GamePage 30\nwait 4\n"
                    "if-active Canvas/TutorialPanel tap Canvas/TutorialPanel/Card/OkButton\n"
                    "dump -\n"
                    "answer wrong\nwait 1.5\ndump -\n"
                    "tap Canvas/TryAgainPanel/Card/NoThanksButton\n"
                    "wait-active Canvas/RematchPanel 10\ndump -\n"
                    "tap Canvas/RematchPanel/Card/YesButton\n"
                    "wait-active Canvas/ChallengeAcceptedPanel 15\ndump -\n"
                    "wait 9\ndump -\n"
                    "answer wrong\nwait 1.5\n"
                    "if-active Canvas/TryAgainPanel tap Canvas/TryAgainPanel/Card/NoThanksButton\n"
                    "wait-active Canvas/RematchPanel 10\n"
                    "tap Canvas/RematchPanel/Card/NoButton\n"
                    "wait-active Canvas/RatingPanel 10\ndump -\n"
                    "tap Canvas/RatingPanel/Card/NoThanksButton\nwait 3\n"
                    "if-active AdCanvas/FullScreenAd ad close\n"
                    "wait-active Canvas/ResultsPanel 30\nwait 5\ndump -\nquit\n"};
        default:
            return {"home-screen",
                    TutorialWonToResults("NoButton") +
                        "wait-active Canvas/ResultsPanel 30\nwait 17\n"
                        "tap Canvas/ResultsPanel/Card/HomeButton\nwait-scene MainPage 30\n"
                        "wait 1.7\n"
                        "if-active PopupCanvas/NamePrompt/AskUsername tap "
                        "PopupCanvas/NamePrompt/AskUsername/Card/Later\n"
                        "wait 0.5\ndump -\n"
                        "tap Canvas/HomePanel/LearnButton\nwait 0.5\n"
                        "tap Canvas/LearnPanel/Cards/Content/Brazil\nwait 0.6\ndump -\n"
                        "key escape\nwait 0.5\n"
                        "tap Canvas/HomePanel/LevelsButton\nwait 2\ndump -\n"
                        "key escape\nwait 0.5\n"
                        "tap Canvas/HomePanel/LevelChestsButton\nwait 1\ndump -\n"
                        "key escape\nwait 0.5\n"
                        "tap Canvas/HomePanel/ChestSlots/Slot0\nwait 1\ndump -\n"
                        "key escape\nwait 0.5\n"
                        "tap Canvas/TabBar/ProfileScreen\nwait 1\ndump -\n"
                        "tap Canvas/TabBar/LeaderboardScreen\nwait 1\ndump -\n"
                        "key escape\nwait 1\ndump -\nquit\n"};
    }
}

std::string RunJourney(const std::string& data, const std::string& script) {
    std::string scriptPath = data + ".script";
    tw::Files::WriteAtomic(scriptPath, script);
    // The script reaches the game on standard input. Standard error is dropped, so log lines there
    // can't upset the comparison.
    std::string cmd = std::string(TARNWICK_BINARY) + " --headless --seed 3 --clock \"2026-03-02 " +
                      "09:00\" --data-dir " + data + " --script - < " + scriptPath + " 2>/dev/null";
    return test::RunCommand(cmd).out;
}

// The number of commands a script's run has answered so far.
int CountAnswers(const std::string& out) {
    int n = 0;
    // Visits the start of each line, so an "ok" in the middle of dumped text isn't counted. For
    // "ok\nfoo\nok 3\n" it looks at 0, 3 and 7, counts two, and stops at 12, the size.
    for (size_t at = 0; at < out.size(); at = out.find('\n', at) + 1) {
        if (out.compare(at, 3, "ok\n") == 0 || out.compare(at, 3, "ok ") == 0 ||
            out.compare(at, 7, "error: ") == 0)
            ++n;
        // Without this, an unfinished last line would make find return npos, and npos + 1 wraps to
        // 0 and starts the count again.
        if (out.find('\n', at) == std::string::npos)
            break;
    }
    return n;
}

class JourneyDump : public ::testing::TestWithParam<int> {};

TEST_P(JourneyDump, IsTheRecordedOneByteForByte) {
    const Journey j = Journeys(GetParam());
    // The process id and journey name keep test processes running side by side out of each other's
    // data.
    auto dir = std::filesystem::temp_directory_path() /
               ("tarnwick-journey-" + std::to_string(::getpid()) + "-" + j.name);
    // A leftover directory from an earlier process with the same id would hold saved progress, and
    // the journey must begin as a first launch.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string out = RunJourney((dir / "data").string(), j.script);
    // Removed before the checks, because a failing ASSERT returns from the test at once.
    std::filesystem::remove_all(dir);
    const size_t error = out.find("error:");
    // The text before the error holds the answers of the steps that worked, so three of them name
    // step 4 as the failing one. The message then quotes the error up to the end of its line.
    ASSERT_EQ(error, std::string::npos)
        << "step " << CountAnswers(out.substr(0, error)) + 1
        << " of the script: " << out.substr(error, out.find('\n', error) - error);
    const std::string recorded = std::string(TARNWICK_JOURNEYS) + "/" + j.name + ".txt";
    // Any value switches recording on, even "0" or an empty one, since only the variable's
    // presence is tested.
    if (std::getenv("TARNWICK_RECORD_JOURNEYS")) {
        tw::Files::WriteAtomic(recorded, out);
        FAIL() << "recorded " << recorded;
    }
    const auto want = tw::Files::Read(recorded);
    ASSERT_TRUE(want) << recorded;
    // Comparing inside EXPECT_TRUE keeps a mismatch to this short message; EXPECT_EQ would print
    // both dumps.
    EXPECT_TRUE(out == *want) << "the dumps of " << j.name << " differ from " << recorded;
}

INSTANTIATE_TEST_SUITE_P(Scripted, JourneyDump, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& i) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "first-launch" becomes "first_launch". The recording's
                             // file keeps the hyphens.
                             std::string n = Journeys(i.param).name;
                             for (char& c : n)
                                 if (c == '-')
                                     c = '_';
                             return n;
                         });

}  // namespace
