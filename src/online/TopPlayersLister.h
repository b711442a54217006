// A strip of ten different avatar pictures, drawn at random when it starts.
#pragma once

#include <vector>

#include "content/ImageHolder.h"
#include "platform/engine/World.h"
#include "platform/ui/Sprite.h"

class TopPlayersLister : public tw::Component {
public:
    tw::Ref<tw::GameObject> content_parent;
    tw::ObjectTemplate profile_prefab;  // its second child holds the picture
    int total_players = 10;
    std::vector<tw::SpritePtr> allImages;
    tw::Ref<ImageHolder> imageHolder;

protected:
    void Start() override;
};
