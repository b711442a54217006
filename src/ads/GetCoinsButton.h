// The get-coins button: its click asks for a rewarded ad marked as a get-coins ad.
#pragma once

#include "platform/engine/Component.h"

class GetCoinsButton : public tw::Component {
public:
    void OnClick();

protected:
    void Start() override;
};
