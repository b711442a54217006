#include "match/TipsManager.h"

#include "platform/engine/Random.h"

void TipsManager::OnEnable() {
    if (Tips.empty() || !TipsUI)
        return;
    TipsUI->text = Tips[tw::Random::Range(0, static_cast<int>(Tips.size()))];
}
