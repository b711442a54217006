#include "match/HighScore.h"

#include <charconv>

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

namespace {

// Far above the few lines of the levels' scores; a larger file is not read.
constexpr size_t kMaxFileBytes = 1u << 20;

// A line's value; a line that is not a decimal integer counts as no score.
int LineValue(const std::string& line) {
    int value = 0;
    const char* end = line.data() + line.size();
    auto [ptr, ec] = std::from_chars(line.data(), end, value);
    if (ec != std::errc() || ptr == line.data())
        return 0;
    return value;
}

}  // namespace

void HighScore::Awake() {
    tw::DontDestroyOnLoad(gameObject());
    FilePath = tw::Paths::DataFolder() + "/HighScore.txt";
    if (!tw::Files::Exists(FilePath)) {
        tw::Debug::Log("No HighScore File found.");
        std::string zeros;
        for (int i = 0; i <= TotalLevel; ++i)
            zeros += "0\n";
        std::string error;
        if (!tw::Files::Append(FilePath, zeros, &error))
            tw::Debug::LogWarning("High scores not stored: " + error);
    }
    ReadScore();
}

void HighScore::ReadScore() {
    CurrentHighScore.clear();
    std::string error;
    const std::optional<std::string> text = tw::Files::Read(FilePath, kMaxFileBytes, &error);
    if (!text && tw::Files::Exists(FilePath))
        tw::Debug::LogWarning("High scores not read: " + error);
    if (text) {
        // Only the lines of the levels are kept; what follows them is not needed.
        size_t start = 0;
        while (start < text->size() && static_cast<int>(CurrentHighScore.size()) <= TotalLevel) {
            size_t end = text->find('\n', start);
            if (end == std::string::npos)
                end = text->size();
            std::string line = text->substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            CurrentHighScore.push_back(line);
            start = end + 1;
        }
    }
    // A short or unreadable file still gives every slot a line.
    if (static_cast<int>(CurrentHighScore.size()) < TotalLevel + 1)
        CurrentHighScore.resize(TotalLevel + 1, "0");
}

bool HighScore::InRange(int LevelIndex) const {
    return LevelIndex >= 0 && LevelIndex <= TotalLevel &&
           LevelIndex < static_cast<int>(CurrentHighScore.size());
}

bool HighScore::CheckNewHighScore(int LevelIndex, int CurrentScore) const {
    return InRange(LevelIndex) && LineValue(CurrentHighScore[LevelIndex]) < CurrentScore;
}

void HighScore::UpdateScore(int LevelIndex, int CurrentScore) {
    if (CheckNewHighScore(LevelIndex, CurrentScore))
        WriteScore(LevelIndex, CurrentScore);
}

void HighScore::WriteScore(int LevelIndex, int ScoreValue) {
    if (!InRange(LevelIndex))
        return;
    CurrentHighScore[LevelIndex] = std::to_string(ScoreValue);
    WriteScore();
    ReadScore();
}

void HighScore::WriteScore() {
    std::string text;
    for (int i = 0; i <= TotalLevel && i < static_cast<int>(CurrentHighScore.size()); ++i)
        text += CurrentHighScore[i] + "\n";
    std::string error;
    if (!tw::Files::WriteAtomic(FilePath, text, &error))
        tw::Debug::LogWarning("High scores not stored: " + error);
}
