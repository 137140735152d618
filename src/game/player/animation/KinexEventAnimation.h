#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "game/player/animation/BaseAnimationController.h"

namespace Motion {
class EventDefinition;
}

namespace Kr::Scripts {

/// Plays a motion event on the masked bones, in place of the holding pose.
class KinexEventAnimation : public BaseAnimationController<KinexEventAnimation> {
public:
    Engine::Ref<Motion::EventDefinition> eventAnimation;

    void Init(Engine::Ref<Engine::SceneObject> character) override;
    void Play() override;
    void Stop() override;
    void SetVector2(Engine::Vec2) override {}

private:
    void OnEventComplete();
    void SetHoldingPoseWeight(float weight) const;

    void CloneData(KinexEventAnimation& clone) const override;
};

}  // namespace Kr::Scripts
