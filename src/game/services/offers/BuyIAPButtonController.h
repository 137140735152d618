#pragma once

#include "engine/core/Component.h"

/// The button that trades a video for an upgrade point.
class BuyIAPButtonController : public Engine::Component {
public:
    void Ads_UPgrade();
};
