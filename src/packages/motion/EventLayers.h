#pragma once

#include <string>

#include "engine/animation/PoseSource.h"
#include "engine/core/Event.h"
#include "packages/motion/Forward.h"
#include "packages/motion/MaskedLayer.h"

namespace Motion {

/// Plays an event's clip over part of the body, such as a reload, while the rest goes on. The clips come from the
/// motion animator on the same object.
class EventLayers : public Engine::PoseSource {
public:
    /// Raised when the event has played to its end, on the next frame when it has no clip. Not raised when it is
    /// cancelled or replaced.
    Engine::Event<> OnEventComplete;

    void BeginEvent(Engine::Ref<EventDefinition> definition, Engine::Ref<Engine::BoneMask> mask, float rate = 1);
    void BeginEvent(const std::string& eventName, Engine::Ref<Engine::BoneMask> mask, float rate = 1);
    void CancelAll();
    bool IsEventPlaying() const { return playing; }

    void AdvancePose() override;
    void MixOverGraph(Engine::Rig& rig, Engine::RigPose& pose) override { layer.Mix(rig, pose); }
    int Level() const override { return 3; }

private:
    MaskedLayer layer;
    float playbackRate = 1;
    bool playing = false;
};

}  // namespace Motion
