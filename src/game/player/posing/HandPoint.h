/*
 * Leads a handler's left-hand target and hint to points on a gun. Enabling looks the handler up,
 * switches its `DoIKAnimation` on and keeps its two objects; each frame then moves them, and
 * disabling switches the flag off.
 */
#pragma once

#include "engine/core/Component.h"

namespace IKanimations {

/// A grip on a gun. While it is enabled it leads the left-hand targets of the scene's `Handler`.
template <class Handler>
class HandPoint : public Engine::Component {
public:
    Engine::Ref<Handler> IKHandler;
    Engine::Ref<Engine::SceneObject> LeftHandTargetOnPlayer;
    Engine::Ref<Engine::SceneObject> LeftHandHintOnWeapon;
    Engine::Ref<Engine::SceneObject> LeftHandHintOnPlayer;

    void WhenEnabled() override {
        IKHandler = Engine::FindInScenes<Handler>();
        if (!IKHandler) return;
        IKHandler->DoIKAnimation = true;
        LeftHandTargetOnPlayer = IKHandler->leftIKHandTarget;
        LeftHandHintOnPlayer = IKHandler->leftIKHandHint;
    }

    void EachFrame() override {
        if (LeftHandTargetOnPlayer) LeftHandTargetOnPlayer->SetPosition(Object().Position());
        // The elbow hint is optional: with either end unset, the target is still led alone.
        if (LeftHandHintOnPlayer && LeftHandHintOnWeapon)
            LeftHandHintOnPlayer->SetPosition(LeftHandHintOnWeapon->Position());
    }

    void WhenDisabled() override {
        if (IKHandler) IKHandler->DoIKAnimation = false;
    }
};

}  // namespace IKanimations
