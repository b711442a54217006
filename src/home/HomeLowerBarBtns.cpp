#include "home/HomeLowerBarBtns.h"

#include "services/GameManager.h"

namespace {

void Place(tw::GameObject* tab, tw::Vec2 size, tw::Vec2 offset) {
    if (!tab || tab->children().empty())
        return;
    tw::RectTransform& t = tab->children().front()->transform;
    t.sizeDelta = size;
    t.anchoredPosition = {offset.x, offset.y, 0};
}

}  // namespace

void HomeLowerBarBtns::Start() {
    GameManager* manager = GameManager::Instance.get();
    if (tw::Image* image = profileImageBottom.get(); image && manager && manager->playerProfileIcon)
        image->sprite = manager->playerProfileIcon;
}

void HomeLowerBarBtns::Selected(tw::GameObject* tab) {
    for (tw::GameObject* other : gameObject()->children())
        if (other != tab)
            UnSelect(other);
    Place(tab, selectedSize, selectedOffset);
}

void HomeLowerBarBtns::UnSelect(tw::GameObject* tab) {
    Place(tab, defaultSize, {0, 0});
}
