/*
 * Fades the materials of objects reported as blocking the view and restores them once the reports
 * stop. UpdateObject adds an object or renews its timer, and EachFrame moves each alpha towards
 * its goal until the object can be dropped. Because materials are shared, the original alpha is
 * stored with the material and put back on quitting or destruction as well.
 */
#include "game/camera/collision/TransparencyManager.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/utils/CameraInstance.h"

namespace Game::Character::CollisionSystem {

using namespace Engine;

namespace {

/// The smoothing only ever nears its goal.
constexpr float RestoredWithin = 0.001f;

Ref<Material> MaterialOf(Ref<SceneObject> object) {
    const auto renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
    return renderer ? renderer->SharedMaterial() : nullptr;
}

void SetOpacity(Ref<Material> material, float alpha) {
    if (material) material->SetMainColor(material->MainColor().WithAlpha(alpha));
}

}  // namespace

Ref<TransparencyManager> TransparencyManager::Instance() {
    // Creates the manager on first use, unless one has already registered itself in WhenAwake.
    if (!instance) instance = Utils::CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
    return instance;
}

void TransparencyManager::WhenAwake() {
    instance = this;
}

void TransparencyManager::WhenQuitting() {
    RestoreAll();
}

void TransparencyManager::WhenDestroyed() {
    RestoreAll();
}

void TransparencyManager::EachFrame() {
    for (auto entry = objects.begin(); entry != objects.end(); ++entry) {
        if (!Fade(entry.key(), entry.value())) continue;
        // Smoothing stops just short of the goal, so the exact alpha is written before the entry
        // goes.
        SetOpacity(entry->second.material, entry->second.originalAlpha);
        objects.erase(entry);
        // Erasing ends the walk over the map; the entries after this one get their turn next
        // frame.
        return;
    }
}

void TransparencyManager::UpdateObject(Ref<SceneObject> blocker) {
    if (TransObject* known = Lookup(objects, blocker)) {
        known->fadeIn = true;
        known->fadeoutTimer = 0;
        return;
    }
    TransObject state{.material = MaterialOf(blocker), .originalAlpha = GetAlpha(blocker)};
    // Another object may have faded the material already.
    for (const auto& [other, otherState] : objects) {
        // If a first object has taken a shared material from 1 to 0.5, reading it now would record
        // 0.5 as the original, and the material would stay half faded.
        if (otherState.material == state.material) state.originalAlpha = otherState.originalAlpha;
    }
    objects[blocker] = state;
}

float TransparencyManager::GetAlpha(Ref<SceneObject> target) {
    const Ref<Material> material = MaterialOf(target);
    return material ? material->MainColor().a : 1;
}

void TransparencyManager::SetAlpha(Ref<SceneObject> target, float alpha) {
    SetOpacity(MaterialOf(target), alpha);
}

bool TransparencyManager::Fade(Ref<SceneObject> blocker, TransObject& state) {
    // The object has gone, so there is nothing to smooth; the caller still restores the stored
    // material.
    if (!blocker) return true;
    state.fadeoutTimer += Time::Delta();
    // fadeIn means turning transparent. At 0.03 seconds a frame, the fourth frame without a report
    // reaches 0.12 and starts the way back.
    if (state.fadeoutTimer > fadeoutTimerMax) state.fadeIn = false;

    const float goal = state.fadeIn ? TransparencyMax : state.originalAlpha;
    const float smoothTime = state.fadeIn ? TransparencyFadeIn : TransparencyFadeOut;
    const float alpha = Math::SmoothDamp(GetAlpha(blocker), goal, fadeVelocity, smoothTime, Time::Delta());
    SetAlpha(blocker, alpha);
    return !state.fadeIn && std::abs(alpha - goal) < RestoredWithin;
}

void TransparencyManager::RestoreAll() {
    for (const auto& [blocker, state] : objects) SetOpacity(state.material, state.originalAlpha);
    // Emptying the map makes a second call, as when destruction follows quitting, do nothing.
    objects.clear();
}

}  // namespace Game::Character::CollisionSystem
