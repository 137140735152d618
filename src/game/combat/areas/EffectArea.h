#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

class BaseFX;

/// A volume that, while active, keeps track of the colliders inside it.
class EffectArea : public Engine::Component {
public:
    bool DebugLog = false;
    Engine::Ref<Engine::Collider> TriggerCollider;  ///< The object's own collider when empty.
    float EffectDuration = 0.0f;                    ///< Seconds; at 0 the area is active for as long as it is enabled.
    Engine::LayerMask AffectedLayers;
    Engine::Ref<BaseFX> VisualEffects;

    bool IsActive() const { return effectIsActive; }

    virtual void Activate();
    virtual void Activate(Engine::Ref<Game::Character::CharacterController::HitEntity> initiator);
    virtual void Deactivate();
    void SetIgnorable(const std::vector<Engine::Ref<Engine::Collider>>& ignorableObjects) {
        ignoreColliders = ignorableObjects;
    }
    void UpdateAffectedColliders(const std::vector<Engine::Ref<Engine::Collider>>& incColliders, bool remove);
    void UpdateAffectedColliders(Engine::Ref<Engine::Collider> incCollider, bool remove);

    void WhenAwake() override;
    void WhenEnabled() override;
    void EachStep() override;
    void WhenDisabled() override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
    void WhenTriggerExits(Engine::Ref<Engine::Collider> other) override;

protected:
    virtual void StartEffect();
    virtual void StopEffect() {}
    /// The colliders that are inside the shape right now.
    virtual std::vector<Engine::Ref<Engine::Collider>> CheckTrigger(Engine::Ref<Engine::Collider> sensorCollider);

    std::vector<Engine::Ref<Engine::Collider>> affectedColliders;
    bool effectIsActive = false;
    std::vector<Engine::Ref<Engine::Collider>> ignoreColliders;
    float activationTime = 0.0f;
    Engine::Ref<Game::Character::CharacterController::HitEntity> areaInitiator;

private:
    bool IsPermanent() const;
};
