#include "scenes/game/MatchEditorData.h"

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/json/Record.h"

MatchEditorData LoadMatchEditorData() {
    const std::string path = tw::Paths::AssetFolder() + "/editor/match.json";
    MatchEditorData data;
    auto text = tw::Files::Read(path);
    if (!text) {
        tw::Debug::LogWarning("No game screen values in " + path);
        return data;
    }
    tw::json::Status status = tw::json::Read(*text, data);
    if (!status) {
        tw::Debug::LogWarning(path + ": " + status.message());
        return MatchEditorData{};
    }
    return data;
}
