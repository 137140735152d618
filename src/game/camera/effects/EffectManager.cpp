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
    return nullptr;
}

void EffectManager::StopAll() {
    for (const Ref<CameraEffect>& effect : effects) {
        if (effect) effect->Stop();
    }
}

void EffectManager::PostUpdate() {
    const auto globals = Kr::Scripts::GlobalVariables::Instance();
    const Ref<Camera> camera = globals ? globals->MainCamera() : nullptr;
    // A rig or brain that poses the camera afresh each frame has already taken last frame's disturbances away, so
    // the effects lay theirs over the new pose whole. Left alone, the camera still carries them, and each effect
    // moves it only by the change of its own.
    const bool posedAfresh = camera && leftTurn && !(camera->Object().LocalRotation() == *leftTurn);
    for (const Ref<CameraEffect>& effect : effects) {
        if (!effect || !effect->Playing) continue;
        if (posedAfresh) effect->ForgetDisturbance();
        effect->PostUpdate();
    }
    leftTurn = camera ? std::optional(camera->Object().LocalRotation()) : std::nullopt;
}

}  // namespace Game::Character::CameraEffects
