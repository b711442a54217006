// The designer's values of the game screen (assets/editor/match.json): tips, timings, the
// bonus plane's coins and the names of the match's sound clips.
#pragma once

#include <string>
#include <vector>

#include "platform/json/Fields.h"

struct MatchClipNames {
    std::string button, hints, rematchDeclined, rematchAccepted;
    std::string music, coin, win, lose, ladderComplete;
};
TW_JSON_FIELDS(MatchClipNames, button, hints, rematchDeclined, rematchAccepted, music, coin, win,
               lose, ladderComplete)

struct MatchEditorData {
    std::vector<std::string> tips;
    float correctMistakeSeconds = 1.5f;
    float lineUpDelay = 0.2f;
    int planeCoins = 50;
    float particleSeconds = 1.5f;
    MatchClipNames clips;
};
TW_JSON_FIELDS(MatchEditorData, tips, correctMistakeSeconds, lineUpDelay, planeCoins,
               particleSeconds, clips)

// The values in the asset folder; the defaults above (and a debug line) when the file is
// missing or cannot be read.
MatchEditorData LoadMatchEditorData();
