#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace Kr::Scripts {

/// An animation that a weapon plays on its holder. Weapons describe one in their data and play a clone of it.
class IAnimationController {
public:
    virtual ~IAnimationController() = default;

    virtual Engine::Ref<Engine::SceneObject> Owner() const = 0;
    virtual void SetOwner(Engine::Ref<Engine::SceneObject> character) = 0;
    virtual void Init(Engine::Ref<Engine::SceneObject> character) = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetIsPlaying(bool playing) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void SetVector2(Engine::Vec2 value) = 0;
    /// Copies the settings, but neither the owner nor the state.
    virtual std::shared_ptr<IAnimationController> Clone() const = 0;
};

}  // namespace Kr::Scripts
