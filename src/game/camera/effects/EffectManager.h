#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "game/camera/RigOrder.h"
#include "game/camera/effects/Type.h"

namespace Game::Character::CameraEffects {

class CameraEffect;

/// Makes the camera effects, one of each class, and steps those that are playing.
class EffectManager : public Engine::Component {
public:
    static constexpr int HookOrder = RigOrder::Parts;

    static Engine::Ref<EffectManager> Instance();

    void Register(Engine::Ref<CameraEffect> effect);
    void Delete(Engine::Ref<CameraEffect> effect);
    Engine::Ref<CameraEffect> Create(Type type);

    template <class T>
    Engine::Ref<T> Create() {
        Engine::Ref<T> effect = GetComponent<T>();
        if (!effect) {
            effect = Object().AddComponent<T>();
            Register(effect);
            effect->Init();
        }
        return effect;
    }

    void StopAll();
    /// Before the rig steps or poses the camera: a camera that nobody has posed since the effects moved it goes back to
    /// the pose they found, so that a mode which reads the view back takes up none of their disturbance.
    void TakeBackDisturbances();
    void PostUpdate();

    void WhenAwake() override;

private:
    static inline Engine::Ref<EffectManager> instance;

    std::vector<Engine::Ref<CameraEffect>> effects;
    std::optional<Engine::Quat> leftTurn;  ///< The camera's local rotation as the effects left it last frame.
    Engine::Quat foundTurn;                ///< And as they found it.
};

}  // namespace Game::Character::CameraEffects
