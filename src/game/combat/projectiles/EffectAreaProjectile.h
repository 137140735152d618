#pragma once

#include "engine/Forward.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "game/combat/projectiles/BallisticProjectile.h"

class EffectArea;

/// A grenade that leaves an area behind where it explodes.
class EffectAreaProjectile : public Game::Weapons::BallisticProjectile {
public:
    Engine::Ref<Engine::SceneObject> AreaEffectPrefab;
    Engine::LayerMask GroundLayers;  ///< When set, the area lies on what of these is below the hit.
    float ReturnToPoolDelay = 5.0f;  ///< Seconds that the area's object stays after its effect ends.

    void onHit() override;
    void DeInit() override;

    /// Unlike a rocket it goes off on the player's side too.
    void WhenContactBegins(const Engine::Contact& contact) override { Strike(contact); }

private:
    Engine::Ref<Engine::SceneObject> effectArea;
    Engine::Ref<EffectArea> effectAreaScript;
};
