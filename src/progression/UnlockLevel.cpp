#include "progression/UnlockLevel.h"

#include "player/PGameManager.h"
#include "progression/LevelButton.h"
#include "widgets/ScreenPop.h"

void UnlockLevel::Unlock() {
    if (PGameManager* wallet = PGameManager::instance.get())
        if (tw::GameObject* remembered = wallet->lvl_btn_toUnlock.get())
            if (auto* button = remembered->GetComponent<LevelButton>())
                button->WatchVideoAd();
    if (tw::GameObject* question = popup.get()) {
        if (auto* pop = question->GetComponent<ScreenPop>())
            pop->Close();
        else
            question->SetActive(false);
    }
}
