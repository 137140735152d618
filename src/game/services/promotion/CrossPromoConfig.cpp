/*
 * Checks that the promotion's icon, text and link are filled in, logging each gap separately so
 * that one call reports them all.
 */
#include "game/services/promotion/CrossPromoConfig.h"

#include "engine/core/Log.h"

bool CrossPromoConfig::CheckConfigCompleteness() const {
    if (!GameIconSprite) Engine::Log::Error("GameIconSprite is missing");
    if (PromotionText.empty()) Engine::Log::Error("PromotionText is missing");
    if (PromoLink.empty()) Engine::Log::Error("PromoLink is missing");
    return GameIconSprite && !PromotionText.empty() && !PromoLink.empty();
}
