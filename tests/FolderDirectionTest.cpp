// The folders of src/ depend one way: each may include only the folders its line of the table
// below names (and itself). The test reads every source and lists each include that goes
// against the table, with its file and line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::set<std::string> With(std::set<std::string> below, const std::set<std::string>& more) {
    below.insert(more.begin(), more.end());
    return below;
}

// The layers, from the bottom up: a folder may use the folders its line names, nothing above
// it. Where a lower folder must reach a higher one, it calls an interface declared in the
// lower folder that the higher one implements and the scenes or the app install.
const std::map<std::string, std::set<std::string>>& MayUse() {
    static const std::set<std::string> kBase = {"platform", "services", "widgets"};
    static const std::set<std::string> kRecords = With(kBase, {"content", "player"});
    static const std::set<std::string> kCore = With(kRecords, {"navigation"});
    static const std::set<std::string> kFeatures =
        With(kCore, {"ads", "progression", "match", "rewards", "online"});
    static const std::map<std::string, std::set<std::string>> table = {
        // The engine, and the front-end that draws it; the cloud server stands apart.
        {"platform", {}},
        {"render", {"platform"}},
        {"server", {"platform"}},
        // Game-wide services, then the generic interface widgets (which play their sounds).
        {"services", {"platform"}},
        {"widgets", {"platform", "services"}},
        // What every feature reads: the catalogue and texts, then the profile and wallet.
        {"content", kBase},
        {"player", With(kBase, {"content"})},
        // Scene changes by name: a feature that opens a screen knows nothing of its builder.
        {"navigation", kRecords},
        // The features. Adverts are the lowest; levels and achievements come next, which a
        // match, a reward and the online screens report to; those three use none of each other.
        {"ads", kCore},
        {"progression", With(kCore, {"ads"})},
        {"match", With(kCore, {"ads", "progression"})},
        {"rewards", With(kCore, {"ads", "progression"})},
        {"online", With(kCore, {"ads", "progression"})},
        // The home screen's controllers, the scene builders, and the app that runs them.
        {"home", kFeatures},
        {"scenes", With(kFeatures, {"home"})},
        {"app", With(kFeatures, {"home", "scenes", "render"})},
    };
    return table;
}

// Headers that any folder may read although their folder is not its to use: the limits the
// cloud server holds every request to, which the game's name rules share.
const std::set<std::string> kSharedHeaders = {"server/Limits.h"};

// Includes that still go against the direction, each to be turned around by an interface;
// the check fails on any other, and on one of these once it is gone (strike it off then).
const std::set<std::string> kNotYetTurned = {
    // The game manager's ad calls and its rewarded-interstitial setting.
    "services/GameManager.cpp -> ads/AdRouteTargets.h",
    "services/GameManager.cpp -> ads/AdsController.h",
    "services/GameManager.cpp -> content/AllLists.h",
    // The language chooser keeps the choice in the profile and tells the home screen.
    "content/LanguageManager.cpp -> home/ToggleSelecter.h",
    "content/LanguageManager.cpp -> player/ProfileManager.h",
    "content/LanguageManager.cpp -> player/SaveManager.h",
};

struct Include {
    std::string file;  // relative to src/
    int line = 0;
    std::string header;
};

std::vector<Include> IncludesOf(const fs::path& src) {
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string text; std::getline(in, text);) {
            ++number;
            std::smatch m;
            if (std::regex_search(text, m, include))
                found.push_back({fs::relative(entry.path(), src).generic_string(), number, m[1]});
        }
    }
    std::sort(found.begin(), found.end(), [](const Include& a, const Include& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return found;
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

struct Offences {
    std::vector<std::string> found;        // against the table, not listed as not yet turned
    std::set<std::string> stillNotTurned;  // the listed ones that are still there
};

// Every include under `src` that goes against the table, one line each.
Offences OffencesIn(const fs::path& src, const std::set<std::string>& notYetTurned) {
    Offences offences;
    for (const Include& inc : IncludesOf(src)) {
        std::string from = FolderOf(inc.file);
        std::string to = FolderOf(inc.header);
        if (inc.header.find('/') == std::string::npos || to == from ||
            !fs::is_directory(src / to) || kSharedHeaders.count(inc.header))
            continue;
        auto rule = MayUse().find(from);
        if (rule != MayUse().end() && rule->second.count(to))
            continue;
        std::string pair = inc.file + " -> " + inc.header;
        if (notYetTurned.count(pair))
            offences.stillNotTurned.insert(pair);
        else
            offences.found.push_back("src/" + inc.file + ":" + std::to_string(inc.line) +
                                     " includes \"" + inc.header + "\" (" + from + " may not use " +
                                     to + ")");
    }
    return offences;
}

const fs::path kSources = fs::path(TARNWICK_SOURCE_DIR) / "src";

TEST(FolderDirectionTest, EveryFolderOfTheSourcesHasItsPlaceInTheTable) {
    for (const auto& entry : fs::directory_iterator(kSources)) {
        if (!entry.is_directory())
            continue;
        EXPECT_TRUE(MayUse().count(entry.path().filename().string()))
            << "src/" << entry.path().filename().string() << " is not in the layer table";
    }
}

TEST(FolderDirectionTest, NoIncludeGoesAgainstTheDirection) {
    Offences offences = OffencesIn(kSources, kNotYetTurned);
    std::ostringstream list;
    for (const std::string& offence : offences.found)
        list << offence << "\n";
    EXPECT_TRUE(offences.found.empty())
        << offences.found.size() << " includes go against the direction:\n"
        << list.str();
    for (const std::string& pair : kNotYetTurned)
        EXPECT_TRUE(offences.stillNotTurned.count(pair))
            << pair << " is gone: strike it off the list of includes not yet turned";
}

// The check itself on a small tree: an upward include and a sideways one are caught; a
// downward one, one of the folder itself, a shared header and a listed one are not.
TEST(FolderDirectionTest, TheCheckNamesTheFileAndTheIncludeThatGoAgainstIt) {
    fs::path root = fs::temp_directory_path() / ("tarnwick-layers-" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    for (const char* dir : {"platform", "player", "match", "rewards", "server", "scenes"})
        fs::create_directories(root / dir);
    write("player/Wallet.cpp",
          "#include \"player/Wallet.h\"\n#include \"platform/io/Files.h\"\n"
          "#include \"server/Limits.h\"\n#include <string>\n");
    write("player/Bad.cpp",
          "// a wallet that knows the match\n#include \"match/Match.h\"\n"
          "#include \"match/Old.h\"\n");
    write("match/Side.cpp", "#include \"rewards/Wheel.h\"\n");
    write("scenes/Build.cpp", "#include \"match/Match.h\"\n#include \"player/Wallet.h\"\n");

    Offences offences = OffencesIn(root, {"player/Bad.cpp -> match/Old.h"});
    fs::remove_all(root);
    EXPECT_EQ(offences.stillNotTurned, std::set<std::string>{"player/Bad.cpp -> match/Old.h"});
    EXPECT_EQ(offences.found,
              (std::vector<std::string>{
                  "src/match/Side.cpp:1 includes \"rewards/Wheel.h\" (match may not use rewards)",
                  "src/player/Bad.cpp:2 includes \"match/Match.h\" (player may not use match)"}));
}

}  // namespace
