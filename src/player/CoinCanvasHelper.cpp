#include "player/CoinCanvasHelper.h"

#include "platform/engine/Debug.h"
#include "platform/ui/Canvas.h"

void CoinCanvasHelper::Start() {
    tw::GameObject* obj = tw::FindWithTag("CoinCanvas");
    if (!obj || !obj->GetComponent<tw::Canvas>())
        tw::Debug::Log("Problem finding camera!");
}
