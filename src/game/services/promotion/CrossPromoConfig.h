#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Asset.h"

/// What the promotion banner shows, and how often.
class CrossPromoConfig : public Engine::Asset {
public:
    bool ShowPromo = false;
    Engine::Ref<Engine::Sprite> GameIconSprite;
    std::string PromotionText = "Try our new game";
    float DurabilityOfPromo = 7.0f;  ///< Seconds.
    float FrequencyOfPromoInMinutes = 5.0f;
    std::string PromoLink;

    bool CheckConfigCompleteness() const;
};
