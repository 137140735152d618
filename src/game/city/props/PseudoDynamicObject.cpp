/*
 * Turns a static prop into a simulated one after a hard enough hit or a rope pull, and puts it
 * back once its object is deactivated. Both triggers go through ReplaceOnDynamic, which stops the
 * animation and creates the body. While enabled, the prop is registered with its configuration,
 * which supplies mass and impact threshold and limits its speed.
 */
#include "game/city/props/PseudoDynamicObject.h"

#include <utility>

#include "engine/animation/ObjectAnimation.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/RigidBody.h"
#include "game/city/props/PdoConfiguration.h"
#include "game/player/abilities/RopeDragAbility.h"

namespace Game::GlobalComponent {

using namespace Engine;
using Code::Game::Character::CharacterController::Abilities::RopeDragAbility;

void PseudoDynamicObject::WhenAwake() {
    initialPosition = Object().Position();
    initialRotation = Object().Rotation();
    if (!m_Animation) m_Animation = GetComponent<ObjectAnimation>();
}

void PseudoDynamicObject::WhenEnabled() {
    Animate(true);
    m_Config->Add(this);
}

void PseudoDynamicObject::WhenDisabled() {
    // Deregistering comes before the early return, so a disabled prop leaves the update list even
    // when nothing has to be restored.
    if (m_Config) m_Config->Remove(this);
    // If only this component was disabled and the object is still active, a loose prop stays where
    // it lies. The reset below is for an object that has left the active scene.
    if (Object().IsActiveInScene() || !alreadyDynamic) return;
    // Emptying the reference together with the destruction makes Body() report no body again, and
    // the next knock creates a new one.
    Destroy(std::exchange(ownRigidbody, nullptr));
    Object().SetPose(initialPosition, initialRotation);
    alreadyDynamic = false;
    Animate(true);
}

void PseudoDynamicObject::Animate(bool on) {
    if (m_Animation) m_Animation->SetEnabled(on);
}

void PseudoDynamicObject::WhenContactBegins(const Contact& contact) {
    // With the default threshold of 9000, an impulse of 8999 leaves the prop standing and 9000
    // knocks it loose. Contacts without a body on the other side are ignored, and so are those
    // after the first knock.
    if (alreadyDynamic || !contact.OtherBody || contact.Impulse.Length() < m_Config->StayImpulse) return;
    contact.OtherBody->SetVelocity(contact.RelativeVelocity);  // It ploughs on instead of stopping dead.
    ReplaceOnDynamic();
}

void PseudoDynamicObject::ReplaceOnDynamic(Vec3 force, Vec3 direction) {
    Animate(false);
    // The exchange sets the flag and tells whether it was set before, so a second call reuses the
    // existing body and only adds its impulses.
    if (!std::exchange(alreadyDynamic, true)) {
        ownRigidbody = Object().AddComponent<RigidBody>([this](RigidBody& body) { body.SetMass(m_Config->BodyMass); });
    }
    ownRigidbody->AddForce(force, ForceMode::Impulse);
    ownRigidbody->AddTorque(direction, ForceMode::Impulse);
}

void PseudoDynamicObject::Drag(const RayHit& hit, Ref<RigidBody> source) {
    constexpr float LiftSpeed = 5;  // Metres per second.
    // Called without impulses just to make sure that the body used below exists.
    ReplaceOnDynamic();
    const Vec3 pull = RopeDragAbility::TargetDirection(hit, source) *
                      RopeDragAbility::ForceScale(RopeDragAbility::TargetDistance(hit, source));
    // The pull is subtracted, so the prop moves against TargetDirection while being lifted. As a
    // velocity change, the result does not depend on BodyMass.
    ownRigidbody->AddForceAtPosition(Vec3::Up * LiftSpeed - pull, Object().Position(), ForceMode::VelocityChange);
}

}  // namespace Game::GlobalComponent
