/*
 * Chooses and plays the effects that guns share. A shot type selects the muzzle flash and the
 * trace, while bullet speed and surface select a pooled impact prefab. StartShootSFX also sets a
 * flash timer, which EachFrame runs down. Actions placed in queueAction wait for AfterFrame, which
 * runs them in the order they were added.
 */
#include "game/combat/shots/WeaponManager.h"

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/city/props/SurfaceEnvironment.h"
#include "game/combat/shots/GunSFX.h"
#include "game/combat/shots/TraceSFX.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/ui/menus/UIGame.h"

using namespace Engine;
using Game::Character::CharacterController::GunSFX;

namespace Game::Weapons {

namespace {

// Any type other than the two lasers gets the gun's value.
template <class T>
T ByShotType(ShotSFXType type, T gun, T laser, T alternativeLaser) {
    if (type == ShotSFXType::AlternativeLaser) return alternativeLaser;
    return type == ShotSFXType::Laser ? laser : gun;
}

}  // namespace

void WeaponManager::EachFrame() {
    // While DoFlash is off the timer stands still, and isFlashing changes only through the start,
    // stop and reset calls.
    if (!DoFlash || !isFlashing) return;
    flashTimeout -= Time::Delta();
    if (flashTimeout < 0) isFlashing = false;
}

void WeaponManager::AfterFrame() {
    while (!queueAction.empty()) {
        // Moved out and popped before it runs, so an action may queue another one; the loop picks
        // that up in the same frame.
        const auto action = std::move(queueAction.front());
        queueAction.pop();
        Shielded(this, "a queued action", action);
    }
}

Ref<SceneObject> WeaponManager::GetImpactVFX(float speed, Ref<SceneObject> surface) const {
    const auto environment = surface ? surface->GetComponent<Kr::Scripts::SurfaceEnvironment>() : nullptr;
    auto prefab = impactFallBack;
    for (const LayerImpactConfig& row : ImpactConfig) {
        // Both ends count: for a range of 5 to 20, speeds 5 and 20 fit and 20.5 does not.
        if (speed < row.speedRange.x || speed > row.speedRange.y) continue;
        // A surface that is null or has no SurfaceEnvironment can match only rows marked all.
        if (row.all || (environment && Contains(row.tagSurface, environment->tagEnvironment))) {
            prefab = row.impactPrefab;
            break;
        }
    }
    // A matching row replaces the fallback even when its own prefab is empty, and the result is
    // then null.
    return prefab ? GlobalComponent::PoolManager::Instance()->GetFromPool(prefab) : nullptr;
}

Ref<GunSFX> WeaponManager::GetShotSFX(ShotSFXType type) const {
    return ByShotType(type, GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx);
}

Ref<TraceSFX> WeaponManager::GetTraceSFX(ShotSFXType type) const {
    return ByShotType(type, GunTraceSfx, LaserTraceSfx, AlternativeLaserTraceSfx);
}

void WeaponManager::StartShootSFX(Ref<SceneObject> parent, ShotSFXType type) {
    flashTimeout = FlashDuration;
    isFlashing = true;
    if (const auto flash = GetShotSFX(type)) flash->Emit(parent->Position(), parent->Forward());
}

void WeaponManager::StartTraceSfx(Ref<SceneObject> parent, ShotSFXType type, Vec3 direction, float /*length*/) {
    if (const auto trace = GetTraceSFX(type)) trace->Emit(parent->Position(), direction);
}

void WeaponManager::ResetShootSFX() {
    isFlashing = false;
    for (const auto& flash : {GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx}) {
        // Takes each flash back under this object, wherever it was attached before.
        if (flash) flash->Object().SetParent(Object());
    }
}

void WeaponManager::CloseWeaponPanel() {
    if (chooseWeaponPanel) chooseWeaponPanel->SetActive(false);
    if (const auto screen = UI::UIGame::Instance()) screen->Resume();
}

}  // namespace Game::Weapons
