/*
 * Declares a prop with two states, told apart by alreadyDynamic: static and animated, or loose
 * with a body of its own. The engine callbacks and Drag move it from one state to the other.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/player/abilities/IDraggable.h"

namespace Game::GlobalComponent {

class PdoConfiguration;

/// A street prop that is static until something knocks it loose.
class PseudoDynamicObject : public Engine::Component,
                            public Code::Game::Character::CharacterController::Abilities::IDraggable {
public:
    // Shared with other props; it is read at each impact and when the body is created.
    Engine::Ref<PdoConfiguration> m_Config;
    // May be left empty: WhenAwake then looks for one on the same object, and without any the prop
    // simply has no animation to switch.
    Engine::Ref<Engine::ObjectAnimation> m_Animation;

    // Both values are applied as impulses, the first as a force and the second, despite its name,
    // as a torque. They also act on a prop that is already loose.
    void ReplaceOnDynamic(Engine::Vec3 force = {}, Engine::Vec3 direction = {});
    void Drag(const Engine::RayHit& hit, Engine::Ref<Engine::RigidBody> source) override;

    /// Empty until it is knocked loose.
    Engine::Ref<Engine::RigidBody> Body() const { return ownRigidbody; }

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenContactBegins(const Engine::Contact& contact) override;

private:
    void Animate(bool on);

    // The pose at waking, to which a loose prop returns on deactivation.
    Engine::Vec3 initialPosition;
    Engine::Quat initialRotation;
    Engine::Ref<Engine::RigidBody> ownRigidbody;
    bool alreadyDynamic = false;
};

}  // namespace Game::GlobalComponent
