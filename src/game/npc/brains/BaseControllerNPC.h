#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Enemy {

class BaseNPC;

/// The base of the brains that drive a non-player body.
class BaseControllerNPC : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> AnimatorWithController;  ///< When set, its graph is put on the body's animator.
    Engine::Ref<BaseNPC> CurrentControlledNpc;

    bool IsInited() const { return isInited; }
    void SetIsInited(bool value) { isInited = value; }

    virtual void Init(Engine::Ref<BaseNPC> controlledNPC);
    virtual void DeInit();
    virtual void FacingTarget(Engine::Ref<Engine::SceneObject> /*target*/) {}
    /// The body passes its animator's root motion on to here.
    virtual void ApplyRootMotion() {}

protected:
    /// Turns the body a little, about the vertical only.
    void TurnTowards(Engine::Vec3 point, float speed);

private:
    bool isInited = false;
};

}  // namespace Game::Enemy
