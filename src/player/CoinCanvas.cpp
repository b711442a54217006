#include "player/CoinCanvas.h"

#include "player/PGameManager.h"

void CoinCanvas::UpdateText() {
    PGameManager* wallet = PGameManager::instance.get();
    ProfileInfo* p = wallet ? wallet->profile_info.get() : nullptr;
    if (!p)
        return;
    shownCash_ = p->playerCash;
    shownGems_ = p->playerGem;
    shownEarned_ = p->earnedCoins;
    if (tw::Text* label = coin_text.get())
        label->text = PGameManager::ReturnConvertedAmount(p->playerCash);
    if (tw::Text* label = gem_text.get())
        label->text = PGameManager::ReturnConvertedAmount(p->playerGem);
    if (tw::Text* label = winning_text.get())
        label->text = PGameManager::ReturnConvertedAmount(p->earnedCoins);
}

void CoinCanvas::Update() {
    PGameManager* wallet = PGameManager::instance.get();
    ProfileInfo* p = wallet ? wallet->profile_info.get() : nullptr;
    if (p && (p->playerCash != shownCash_ || p->playerGem != shownGems_ ||
              p->earnedCoins != shownEarned_))
        UpdateText();
}
