#include "scenes/home/MatchEntry.h"

#include "progression/LevelEntry.h"
#include "scenes/Art.h"
#include "scenes/game/MatchLayout.h"

void BuildMatchEntry(tw::GameObject* canvas) {
    auto* entry = tw::NewObject("LevelEntry")->AddComponent<LevelEntry>();
    tw::Ref<LevelEntry> target = entry;
    tw::Button* play = matchkit::TextButton("PlayButton", canvas, {0, -300}, {520, 170}, "PLAY",
                                            "button_gold_normal", [target] {
                                                if (target)
                                                    target->PlayReachedLevel();
                                            });
    play->gameObject()->GetComponentInChildren<tw::Text>()->color = matchlook::kInk;
}
