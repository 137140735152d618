/*
 * Subscribes to a yes/no variable while enabled, and turns its changes into the phone's animations
 * and the hiding of the weapon.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Engine {
class BlendSpace;
}

namespace Events {
class BoolVariable;
}

namespace Motion {
class BlendSpaceLayers;
class EventLayers;
class MotionAnimator;
}  // namespace Motion

namespace Kr::Scripts {

/// Has the hero take out his phone and put it away again.
class PlayerPhoneController : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> phoneObj;
    Engine::Ref<::Events::BoolVariable> phoneAction;
    Engine::Ref<Engine::BoneMask> mask;
    Engine::Ref<Engine::BlendSpace> phoneIdle;

    void OnPhoneActionToggle(bool phoneOut);

    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    Engine::Routine PutAway();
    void FinishPuttingAway();

    Engine::Ref<Motion::EventLayers> eventLayers;
    Engine::Ref<Motion::BlendSpaceLayers> blendSpaceLayers;
    Engine::Ref<Motion::MotionAnimator> motionAnimator;
    // True from the start of `PutAway` until `FinishPuttingAway`, which tells
    // `OnPhoneActionToggle` that there is a wait to cut short.
    bool stopping = false;
};

}  // namespace Kr::Scripts
