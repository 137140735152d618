/*
 * Turns a pickup on the map into cash after a rewarded video. Enabling draws a random price, the
 * player's touch offers the video, and the reward hides the pickup and sends a burst of coins from
 * the hero towards the money display. The money is paid when the first coin arrives, not when the
 * video ends.
 */
#include "game/services/offers/WatchToCollectCash.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Rectangle.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/services/analytics/AppEventTracker.h"
#include "game/services/offers/AdOffers.h"
#include "game/ui/displays/PlayerIntInfoDisplay.h"
#include "game/ui/hud/HUDManager.h"
#include "packages/ui_effects/Attractor.h"
#include "packages/ui_effects/ParticleBurst.h"

using namespace Engine;
using Kr::Scripts::GlobalVariables;

namespace {

constexpr float BurstLifetime = 10.0f;  ///< Seconds.

// Returns the first money display that has an attractor point. Without one, the attractor keeps
// its place in the instantiated effect.
Ref<SceneObject> FindPurse() {
    for (const auto& display : FindAllInScenes<Game::UI::PlayerIntInfoDisplay>()) {
        if (display->InfoType == Game::Character::PlayerInfoType::Money && display->pointAttractor)
            return display->pointAttractor;
    }
    return nullptr;
}

}  // namespace

void WatchToCollectCash::WhenEnabled() {
    // One index selects both the sprite and the amount, so price and priceValue must have matching
    // order and length.
    index = Random::Range(0, SizeOf(price));
    frameText->Sprite = price.at(index);
    frameText->Clear();
    frameText->Play();
}

void WatchToCollectCash::WhenTriggerEnters(Ref<Collider> other) {
    if (AdOffers::IsPlayer(other)) AdOffers::Watch(this, "RW_WatchToCollectCash_Map", [this] { BurstCoins(); });
}

void WatchToCollectCash::BurstCoins() {
    // Rearms the payout for this burst; OnAttractor sets it again on the first arrival.
    firstClaim = false;
    Object().SetActive(false);

    SceneObject& hud = Kr::Scripts::HUDManager::Instance()->Object();
    const auto coins = Instantiate(AttractorGO, hud);
    Attractor = coins->GetComponentInChildren<UiEffects::Attractor>();
    // Drops handlers that came with the effect, leaving this component's as the one listener.
    Attractor->Arrived.Clear();
    Attractor->Arrived.Add(this, &WatchToCollectCash::OnAttractor);

    const Vec3 aboveHero = GlobalVariables::Instance()->MainCharacter()->Object().Position() + Vec3::Up;
    Attractor->Object().Parent()->SetLocalPosition(Vec3(WorldToLocal(aboveHero, Gui::Rectangle::Of(hud)->Size())));
    // Must follow the move of the parent, which would otherwise carry the attractor away from the
    // purse.
    if (const auto purse = FindPurse()) Attractor->Object().SetPosition(purse->Position());
    coins->GetComponentInChildren<UiEffects::ParticleBurst>()->Play();
    Destroy(coins, BurstLifetime);
}

// Converts viewport coordinates, 0 to 1 from the lower left, to an offset from the HUD's centre.
// On a 1920 by 1080 HUD, (0.75, 0.5) scales to (1440, 540) and gives (480, 0).
Vec2 WatchToCollectCash::WorldToLocal(Vec3 point, Vec2 hudSize) {
    const Vec2 viewport = GlobalVariables::Instance()->MainCamera()->WorldToViewport(point).XY();
    return Vec2::Scale(viewport, hudSize) - hudSize / 2;
}

void WatchToCollectCash::OnAttractor() {
    // Arrivals can repeat within a burst; the first finds false and pays, and later ones find true
    // and leave.
    if (std::exchange(firstClaim, true)) return;
    const int amount = priceValue.at(index);
    AdOffers::GiveMoney(amount);
    AppEventTracker::Push_CashEvent(static_cast<float>(amount), "in_game_RW");
}
