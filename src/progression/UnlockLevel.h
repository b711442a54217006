// The confirm button of the question before an advert opens a locked level of a list.
#pragma once

#include "platform/engine/World.h"

class UnlockLevel : public tw::Component {
public:
    tw::Ref<tw::GameObject> popup;  // hidden after the answer

    void Unlock();
};
