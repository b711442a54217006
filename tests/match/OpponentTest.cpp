// The opponent: the built-in name lists, the draw of one line, the flag by country and the
// opponent's strength in the first matches and after.
#include <set>

#include "match/MatchWorld.h"
#include "match/MultiPLayerSuffler.h"
#include "match/OpponentList.h"
#include "platform/engine/Random.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

namespace {

std::string List(const std::string& file) {
    // An unreadable file gives empty text, so it shows up in the caller as a wrong line count.
    auto text = tw::Files::Read(tw::Paths::AssetFolder() + "/resources/" + file);
    return text.value_or("");
}

}  // namespace

TEST(OpponentLists, EveryLineHasItsFieldsAndAPictureOfTheBuiltInFolders) {
    struct Case {
        const char* file;
        const char* folder;
        char prefix;
        size_t count;
    };
    for (const Case& c : {Case{"male_names.txt", "100profiles/57males/", 'm', 57},
                          Case{"female_names.txt", "100profiles/43females/", 'f', 43}}) {
        SCOPED_TRACE(c.file);
        const auto lines = opponents::SplitLines(List(c.file));
        ASSERT_EQ(lines.size(), c.count + 2);  // header and the empty element after the last
        EXPECT_TRUE(lines.back().empty());
        std::set<std::string> countries;
        for (size_t i = 1; i + 1 < lines.size(); ++i) {
            auto line = opponents::ParseLine(lines[i]);
            ASSERT_TRUE(line) << lines[i];
            EXPECT_FALSE(line->name.empty());
            EXPECT_EQ(line->picture, c.prefix + std::to_string(i));
            // ParseLine has cut the extension off the picture, so it is put back to find the file.
            EXPECT_TRUE(tw::Files::Exists(tw::Paths::AssetFolder() + "/resources/" + c.folder +
                                          line->picture + ".png"))
                << line->picture;
            countries.insert(line->country);
        }
        EXPECT_GE(countries.size(), 40u);
    }
}

TEST(OpponentLists, ADrawNeverTakesTheHeaderOrTheElementAfterTheLastLine) {
    const std::string text = "id,name,country,level,picture\n1,A,X,1,m1.png\n2,B,Y,1,m2.png\n";
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i)
        names.insert(opponents::Draw(text)->name);
    // With 200 draws over two lines, a missing name means that line cannot be drawn, and a third
    // name means the header or the empty element was.
    EXPECT_EQ(names, (std::set<std::string>{"A", "B"}));
    EXPECT_FALSE(opponents::ParseLine("1,A,X,m1.png"));  // four fields
    EXPECT_FALSE(opponents::Draw("header only\n"));
    // The picture is cut at its first dot, not its last, so v2 goes as well.
    EXPECT_EQ(opponents::ParseLine("0,A,X,1,pic.v2.png")->picture, "pic");
}

TEST(OpponentSearch, AnUnknownCountryHasNoFlagCode) {
    TestWorld t;
    auto* search = tw::NewObject("Search")->AddComponent<MultiPLayerSuffler>();
    search->countryImages = {{"Ireland", "ie"}, {"Peru", "pe"}};
    EXPECT_EQ(search->FlagCode("Peru"), "pe");
    EXPECT_EQ(search->FlagCode("Atlantis"), "");
}

TEST(OpponentStrength, FirstTwoMatchesDrawFourToSixThenTheSettingsRange) {
    struct Case {
        int played;
        int low, high;
    };
    // The first two matches use a fixed range of 4 to 6. From a count of 2 on, the range is the 3
    // to 9 that MatchWorld puts into its settings.
    for (const Case& c : {Case{0, 4, 6}, Case{1, 4, 6}, Case{2, 3, 9}, Case{7, 3, 9}}) {
        SCOPED_TRACE(c.played);
        std::set<int> seen;
        // Each seed plays in a fresh world, and the fixed seeds make the result repeatable. The
        // catalogue is empty because the strength does not depend on the questions.
        for (int seed = 1; seed <= 40; ++seed) {
            MatchWorld w({}, seed);
            w.TutorialDone();
            w.profile->gamePlayedCount = c.played;
            // The count of played matches has to be in place before the screen opens, as the
            // strength is read right after its first frame.
            w.OpenMatch(1);
            seen.insert(w.questions().enemyrightquestions());
        }
        // The set is sorted, so its two ends are the weakest and strongest opponents seen. Exact
        // equality proves that both bounds can be drawn and that neither is passed.
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
    }
}
