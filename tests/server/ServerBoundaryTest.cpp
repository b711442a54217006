// The server shares only the JSON and file layers with the game: its sources include nothing
// else of the project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

TEST(ServerBoundaryTest, TheServerIncludesOnlyItselfAndThePlatformJsonAndIo) {
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TARNWICK_SOURCE_DIR) + "/src/server")) {
        std::ifstream in(entry.path());
        ++files;
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include))
                continue;
            std::string header = m[1];
            bool allowed = header.rfind("server/", 0) == 0 ||
                           header.rfind("platform/json/", 0) == 0 ||
                           header.rfind("platform/io/", 0) == 0;
            EXPECT_TRUE(allowed) << entry.path().filename() << " includes " << header;
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
