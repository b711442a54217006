/*
 * Empties the strip and refills it with one row for each number drawn by GetUniqueNumbers, using
 * the number as an index into allImages. The picture goes into the row's second child; a row with
 * fewer than two children stays without one.
 */
#include "online/TopPlayersLister.h"

#include "platform/ui/Graphic.h"
#include "player/PGameManager.h"

void TopPlayersLister::Start() {
    if (!content_parent || !profile_prefab)
        return;
    for (tw::GameObject* child : content_parent->children())
        tw::Destroy(child);
    const int count = static_cast<int>(allImages.size());
    for (int number : PGameManager::GetUniqueNumbers(total_players, 0, count)) {
        tw::GameObject* row = tw::Instantiate(profile_prefab, content_parent.get());
        row->transform.localScale = {1, 1, 1};
        if (row->children().size() < 2)
            continue;
        if (auto* picture = row->children()[1]->GetComponent<tw::Image>())
            picture->sprite = allImages[number];
    }
}
