#pragma once

#include "engine/Forward.h"
#include "engine/animation/Rig.h"
#include "engine/core/Component.h"

namespace Engine {

/// Base of components that play animation through the animator on their object, under or over its graph.
/// One is added when the object has none.
class PoseSource : public Component {
public:
    void WhenEnabled() override;

    /// Moves time on. It runs while the animator is disabled or unseen too, so that nothing waits on it for ever.
    virtual void AdvancePose() = 0;
    virtual void MixUnderGraph(Rig& /*rig*/, RigPose& /*pose*/) {}
    virtual void MixOverGraph(Rig& /*rig*/, RigPose& /*pose*/) {}
    /// The bones have just been written.
    virtual void AfterPose() {}
    /// Sources of a higher level are laid over those of a lower one.
    virtual int Level() const = 0;

protected:
    Ref<Animator> Output();

private:
    Ref<Animator> output;
};

}  // namespace Engine
