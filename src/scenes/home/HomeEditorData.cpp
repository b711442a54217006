#include "scenes/home/HomeEditorData.h"

#include <cstdlib>

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/json/Record.h"
#include "scenes/home/RewardsEditorData.h"

namespace {

template <class T>
T ReadEditorFile(const std::string& file) {
    T data;
    const std::string path = tw::Paths::AssetFolder() + "/editor/" + file;
    std::optional<std::string> text = tw::Files::Read(path);
    if (!text) {
        tw::Debug::LogWarning("No editor data at " + path);
        return data;
    }
    tw::json::Status status = tw::json::Read(*text, data);
    if (!status.ok())
        tw::Debug::LogWarning("Editor data " + path + ": " + status.message());
    return data;
}

}  // namespace

LevelEditorData LoadLevelEditorData() {
    return ReadEditorFile<LevelEditorData>("levels.json");
}

AchievementEditorData LoadAchievementEditorData() {
    return ReadEditorFile<AchievementEditorData>("achievements.json");
}

OpponentEditorData LoadOpponentEditorData() {
    return ReadEditorFile<OpponentEditorData>("opponents.json");
}

RewardsEditorData LoadRewardsEditorData() {
    return ReadEditorFile<RewardsEditorData>("rewards.json");
}

tw::Color ParseColor(const std::string& hex, tw::Color fallback) {
    if (hex.size() != 7 || hex[0] != '#')
        return fallback;
    char* end = nullptr;
    const unsigned long rgb = std::strtoul(hex.c_str() + 1, &end, 16);
    return *end ? fallback : tw::Color::Hex(static_cast<unsigned>(rgb));
}
