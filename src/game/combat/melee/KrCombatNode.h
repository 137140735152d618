#pragma once

#include "engine/Forward.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Kr::Scripts {

/// Keeps a damage trigger on one of the hero's bones.
class KrCombatNode : public Engine::Component {
public:
    bool isRoot = false;  ///< Follow the animator's object instead of a bone.
    Engine::HumanBone bone{};
    Engine::Vec3 offsetPosition;
    Engine::Vec3 offsetRotation;  ///< Euler degrees.

    Engine::Ref<Engine::Animator> Animator();
    Engine::Ref<Engine::SceneObject> BoneFollow();

    void WhenStarted() override;

private:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SceneObject> boneFollow;
};

}  // namespace Kr::Scripts
