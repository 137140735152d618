/*
 * Supplies the owner, the mask and the playing flag, and builds clones of the deriving type: Clone
 * makes a fresh T, copies the mask and lets CloneData add the rest. An override of Init has to
 * record the owner itself, as the one here does nothing else.
 */
#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/player/animation/IAnimationController.h"

namespace Kr::Scripts {

/// What all weapon animations share. `T` is the deriving class.
template <class T>
class BaseAnimationController : public IAnimationController, public Engine::Referent {
public:
    Engine::Ref<Engine::BoneMask> mask;

    Engine::Ref<Engine::SceneObject> Owner() const override { return owner; }
    void SetOwner(Engine::Ref<Engine::SceneObject> character) override { owner = character; }
    void Init(Engine::Ref<Engine::SceneObject> character) override { owner = character; }
    bool IsPlaying() const override { return isPlaying; }
    void SetIsPlaying(bool playing) override { isPlaying = playing; }
    virtual void SetVector3(Engine::Vec3) {}

    std::shared_ptr<IAnimationController> Clone() const override {
        // T needs a default constructor. The clone starts without an owner and not playing, so it
        // needs its own Init.
        auto clone = std::make_shared<T>();
        clone->mask = mask;
        CloneData(*clone);
        return clone;
    }

protected:
    // Must copy each setting that T declares, or clones keep the default for it; the mask is
    // already done.
    virtual void CloneData(T& clone) const = 0;

private:
    Engine::Ref<Engine::SceneObject> owner;
    // Changes only through SetIsPlaying; a Play that does not call it leaves the flag as it was.
    bool isPlaying = false;
};

}  // namespace Kr::Scripts
