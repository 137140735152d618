// Blasts, and the fire that some leave behind.

#include "content/combat/Effects.h"
#include "content/combat/Remembered.h"
#include "content/combat/ScreenEffects.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "game/combat/areas/DamageOverTimeArea.h"
#include "game/combat/areas/Explosion.h"
#include "game/combat/visuals/BaseParticlesVFX.h"

namespace Content {

using namespace Engine;
using Game::Character::CharacterController::DamageType;
using Game::Effects::Explosion;

namespace {

/// At a force of 1000 these throw a person some 11 m/s and a car 6 m/s.
constexpr Game::Character::ForceMultipliers Throws{
    .car = 9, .motorcycle = 1.5f, .human = 0.45f, .ragdoll = 0.45f, .PDO = 0.3f, .hevyVehicle = 3};

// Projectiles and wrecks get the same fiery blast here, and a projectile then brings its own
// damage, range and force. Only a stomp differs: a ring of dust, with less reach, damage and
// force.
Ref<SceneObject> MakeExplosion(Blast kind) {
    const auto root = SceneObject::CreateTemplate("Explosion");
    const auto blast = root->AddComponent<Explosion>();
    blast->AffectedLayerMask = Mask::Bodies | LayerMask::Of({Layer::Furniture});
    // Scenery shields what stands behind it, so a wall is cover from a blast.
    blast->ExplosionBlockerLayerMask = Mask::Scenery;
    blast->ChangeHumanOnRagdoll = true;
    blast->ForceMultipliers = Throws;

    const bool fiery = kind != Blast::Stomp;
    blast->ExplosionFxPrefab = fiery ? FireballTemplate() : PuffTemplate(Puff::Shockwave);
    blast->ExplosionRange = fiery ? 8.0f : 6.0f;
    blast->MaxDamage = fiery ? 120.0f : 45.0f;
    // By the figures for `Throws`, 800 sends a person off at nearly 9 m/s and a car at about 5; a
    // stomp's 600 makes that some 6.6 and 3.6.
    blast->MaxForce = fiery ? 800.0f : 600.0f;
    blast->explosionPlayer = AddBlastFeedback(root);
    return root;
}

Ref<SceneObject> MakeBurningGround() {
    constexpr float Radius = 3;
    constexpr int Flames = 6;
    const auto root = SceneObject::CreateTemplate("Burning ground");
    const auto sight = root->AddComponent<BaseParticlesVFX>();
    // Runs one past `Flames` on purpose: six fires stand 60 degrees apart on a ring of 1.8 m, and
    // the seventh, with `out` at zero, fills the middle.
    for (int flame = 0; flame <= Flames; ++flame) {
        const float out = flame < Flames ? Radius * 0.6f : 0;
        const Vec3 place = Quat::FromYaw(360.0f * static_cast<float>(flame) / Flames) * Vec3::Forward * out;
        sight->ParticleEffects.push_back(AddPlume(root, Plume::Fire, place, 1.2f));
    }

    const auto area = root->AddComponent<DamageOverTimeArea>();
    // The trigger has the radius that the fire finally reaches, the same as `MaxRadius` below.
    area->TriggerCollider = MakeTriggerSphere(root, Layer::Zone, Radius);
    area->AffectedLayers = Mask::Bodies;
    area->VisualEffects = sight;
    area->EffectDuration = 6;
    area->MinRadius = 1;
    area->MaxRadius = Radius;
    // From 1 m to 3 m at 6 m/s, the fire is fully spread after a third of a second.
    area->GrowPerSecond = 6;
    area->TicPeriod = 0.5f;
    // Twelve points every half second for six seconds come to about 144 for someone who stays in
    // it throughout.
    area->DamagePerTic = 12;
    area->DamageType = DamageType::Energy;
    return root;
}

}  // namespace

Ref<SceneObject> ExplosionTemplate(Blast kind) {
    return Remembered(kind, [kind] { return MakeExplosion(kind); });
}

// There is only one kind, so a static does in place of a lookup by key. It is built on the first
// call and shared by all later ones.
Ref<SceneObject> BurningGroundTemplate() {
    static const Ref<SceneObject> ground = MakeBurningGround();
    return ground;
}

}  // namespace Content
