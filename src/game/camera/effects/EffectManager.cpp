/*
 * Keeps the list of effects and lays those that are playing over the camera's pose once a frame.
 * PostUpdate notes the camera's local rotation before and after the effects run.
 * TakeBackDisturbances, called before the next posing, puts the first rotation back if the camera
 * still stands at the second.
 */
#include "game/camera/effects/EffectManager.h"

#include "engine/core/Containers.h"
#include "engine/render/Camera.h"
#include "game/camera/effects/Earthquake.h"
#include "game/camera/effects/ExplosionCFX.h"
#include "game/camera/effects/FireKick.h"
#include "game/camera/effects/No.h"
#include "game/camera/effects/SprintShake.h"
#include "game/camera/effects/Stomp.h"
#include "game/camera/effects/Yes.h"
#include "game/foundation/registry/GlobalVariables.h"

namespace Game::Character::CameraEffects {

using namespace Engine;

Ref<EffectManager> EffectManager::Instance() {
    return instance;
}

void EffectManager::WhenAwake() {
    instance = this;
}

void EffectManager::Register(Ref<CameraEffect> effect) {
    if (effect) effects.push_back(effect);
}

void EffectManager::Delete(Ref<CameraEffect> effect) {
    RemoveFirst(effects, effect);
}

// Each case goes through the template, which returns the component already on this object if there
// is one. Two requests for the same kind therefore share one effect and its settings.
Ref<CameraEffect> EffectManager::Create(Type type) {
    switch (type) {
        case Type::Explosion:
            return Create<ExplosionCFX>();
        case Type::Stomp:
            return Create<Stomp>();
        case Type::Earthquake:
            return Create<Earthquake>();
        case Type::Yes:
            return Create<Yes>();
        case Type::No:
            return Create<No>();
        case Type::FireKick:
            return Create<FireKick>();
        case Type::SprintShake:
            return Create<SprintShake>();
    }
    // Reached only by a value outside the enumeration, since the cases cover all its members.
    return nullptr;
}

void EffectManager::StopAll() {
    for (const Ref<CameraEffect>& effect : effects) {
        // Effects that are not playing are stopped too, so their OnStop runs as well.
        if (effect) effect->Stop();
    }
}

namespace {

Ref<Camera> MainCamera() {
    const auto globals = Kr::Scripts::GlobalVariables::Instance();
    return globals ? globals->MainCamera() : nullptr;
}

}  // namespace

void EffectManager::TakeBackDisturbances() {
    const Ref<Camera> camera = MainCamera();
    // A match means that nobody has turned the camera since the effects did. After a new pose,
    // restoring foundTurn would throw that pose away.
    if (camera && leftTurn && camera->Object().LocalRotation() == *leftTurn)
        camera->Object().SetLocalRotation(foundTurn);
    // Cleared in either case, so that a second call before the next PostUpdate changes nothing.
    leftTurn.reset();
}

void EffectManager::PostUpdate() {
    const Ref<Camera> camera = MainCamera();
    // The camera now stands as it was posed this frame, by the rig, by a brain, or, where nobody posed it, as the
    // effects found it last frame: each effect lays its whole disturbance over that.
    if (camera) foundTurn = camera->Object().LocalRotation();
    for (const Ref<CameraEffect>& effect : effects) {
        if (!effect || !effect->Playing) continue;
        // Otherwise Disturb would add only the change since last frame to a pose that no longer
        // holds the earlier part.
        effect->ForgetDisturbance();
        effect->PostUpdate();
    }
    leftTurn = camera ? std::optional(camera->Object().LocalRotation()) : std::nullopt;
}

}  // namespace Game::Character::CameraEffects
