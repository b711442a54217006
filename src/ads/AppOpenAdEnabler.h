// Allows app-open ads again: when a scene holding it starts, the controller no longer counts
// a full-screen ad as showing.
#pragma once

#include "platform/engine/Component.h"

class AppOpenAdEnabler : public tw::Component {
protected:
    void Awake() override;
};
