#pragma once

#include "engine/core/Component.h"

/// The buttons that trade a video for gems or money.
class Gem : public Engine::Component {
public:
    void OnClickClaimGem();
    void OnClickClaimMoney(int value);
};
