/*
 * Sets up fighting in a city stage: flashes and traces for shots, puffs for impacts, hits and
 * crashes, screen effects, and then the hero's weapons with their display and combos. `AddCombat`
 * drives it all: the helpers build their emitters under the manager that plays them and hand it
 * the references. The hero must already carry a `WeaponController`, and he is armed before the
 * combos are added, because they read his first weapon slot.
 */
#include "content/combat/Combat.h"

#include "content/combat/Combos.h"
#include "content/combat/Effects.h"
#include "content/combat/HeroWeapons.h"
#include "content/combat/Particles.h"
#include "content/combat/ScreenEffects.h"
#include "content/combat/WeaponParts.h"
#include "content/world/WorldLayers.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ranged/TargetManager.h"
#include "game/combat/shots/BloodHitEffect.h"
#include "game/combat/shots/ExplosionSFX.h"
#include "game/combat/shots/GunSFX.h"
#include "game/combat/shots/SparksHitEffect.h"
#include "game/combat/shots/TraceSFX.h"
#include "game/combat/shots/WeaponManager.h"
#include "game/combat/visuals/CrashEffect.h"

namespace Content {

using namespace Engine;
using namespace Game::Character::Extras;
using Game::Character::CharacterController::GunSFX;
using Game::Character::CharacterController::TargetManager;
using Game::Weapons::TraceSFX;
using Game::Weapons::WeaponController;
using Game::Weapons::WeaponManager;

namespace {

// The flash and the tongue of sparks share one object, whose `GunSFX` is what the shot manager
// keeps. Both last 0.07 s, in which the fastest sparks get 9 * 0.07 = 0.63 m from the muzzle.
Ref<GunSFX> AddMuzzleFlash(SceneObject& parent, Beam beam) {
    const auto object = parent.AddChild("Muzzle flash");
    AddFlash(object, BeamColor(beam), 0.42f, 0.07f);
    const auto tongue = AddBurst(object->AddChild("Tongue"));
    Throw(*tongue, {.Count = 4, .Spread = 8, .Speed = {3, 9}, .Size = {0.1f, 0.18f}, .Lifetime = 0.07f});
    tongue->Tint = BeamColor(beam);
    tongue->Stretch = 0.02f;
    return object->AddComponent<GunSFX>();
}

/// The glowing slug. The streak that it flies along is each gun's own.
Ref<TraceSFX> AddTrace(SceneObject& parent, Beam beam) {
    const auto slug = AddBurst(parent.AddChild("Trace"));
    // With no spread and the same lowest and highest speed, each slug flies alike: 110 m/s for
    // 0.12 s, or some 13 m.
    Throw(*slug, {.Count = 1, .Spread = 0, .Speed = {110, 110}, .Size = {0.07f, 0.07f}, .Lifetime = 0.12f});
    slug->Tint = BeamColor(beam);
    slug->Stretch = 0.012f;
    return slug->Object().AddComponent<TraceSFX>();
}

void AddShotEffects(CityStage& stage) {
    const auto manager = stage.AddManager<WeaponManager>("Shots");
    SceneObject& shots = manager->Object();
    manager->GunShotSfx = AddMuzzleFlash(shots, Beam::Bullet);
    manager->LaserShotSfx = AddMuzzleFlash(shots, Beam::Laser);
    manager->AlternativeLaserShotSfx = AddMuzzleFlash(shots, Beam::Rail);
    manager->GunTraceSfx = AddTrace(shots, Beam::Bullet);
    manager->LaserTraceSfx = AddTrace(shots, Beam::Laser);
    manager->AlternativeLaserTraceSfx = AddTrace(shots, Beam::Rail);

    // Spans all speeds from zero up, so that only the surface decides which row below fits.
    constexpr Vec2 AnySpeed{0, Math::Largest};
    manager->ImpactConfig = {{false, {Surface::Metal}, AnySpeed, PuffTemplate(Puff::Sparks)},
                             {false, {Surface::Wood}, AnySpeed, PuffTemplate(Puff::Splinters)},
                             {false, {Surface::Earth}, AnySpeed, PuffTemplate(Puff::Soil)}};
    // Covers the surfaces that the three rows above do not name.
    manager->impactFallBack = PuffTemplate(Puff::Dust);
}

// `HitEffect` can be any manager component that has `m_Particles` and `countEmit`. The count is
// copied from the puff's own `Burst`, so it need not be kept in step by hand when the puff is
// retuned.
template <class HitEffect>
void AddHitEffect(CityStage& stage, std::string name, Puff kind) {
    const auto effect = stage.AddManager<HitEffect>(std::move(name));
    const auto puff = AddPuff(effect->Object(), kind);
    effect->m_Particles = {puff};
    effect->countEmit = puff->Burst;
}

// Because the last row passed wins, the rows must stay in rising order: an impulse of 3000 gives
// sparks, 7000 gives debris alone, and 1000 gives nothing. Were they swapped, 7000 would give
// sparks.
void AddCrashEffects(CityStage& stage) {
    const auto table = stage.AddManager<Kr::Scripts::CrashEffect>("Crashes");
    // The last row whose impulse, in newton seconds, is passed plays.
    for (const auto& [impulse, kind] : {std::pair(1500.0f, Puff::Sparks), std::pair(6000.0f, Puff::Debris)}) {
        const auto puff = AddPuff(table->Object(), kind, {}, 1.3f);
        const auto player = puff->Object().AddComponent<::Events::FeedbackPlayer>();
        // The puff is captured by value, since the callback outlives this pass of the loop. It is
        // moved to the point of impact before it plays, so that the burst starts there.
        player->Feedbacks = {::Events::CallFeedback([puff](Vec3 at, float) {
            puff->Object().SetPosition(at);
            puff->Play();
        })};
        table->crashEffect.push_back({player, "All", impulse});
    }
}

}  // namespace

void InstallCombat() {
    InstallScreenEffects();
}

void AddCombat(CityStage& stage) {
    const auto targeting = stage.AddManager<TargetManager>("Targeting");
    targeting->ShootingLayerMask = Mask::Shootable;
    targeting->HumanoidWeaponHoldPosition = {0, 1.45f, 0};
    // The catalogue's ammunition makes its reserves under it.
    stage.AddManager<AmmoManager>("Ammunition");

    AddShotEffects(stage);
    AddHitEffect<BloodHitEffect>(stage, "Blood", Puff::Blood);
    AddHitEffect<SparksHitEffect>(stage, "Sparks", Puff::Sparks);
    stage.AddManager<ExplosionSFX>("Explosions");
    AddCrashEffects(stage);
    AddScreenEffects(stage);

    const auto holder = stage.Hero->GetComponent<WeaponController>();
    // Must come before `AddCombos`, which takes the weapon out of the first slot.
    ArmHero(holder);
    AddWeaponDisplay(stage, holder);
    AddCombos(stage, holder);
}

}  // namespace Content
