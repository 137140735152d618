#pragma once

#include "engine/animation/PoseSource.h"
#include "packages/motion/MaskedLayer.h"

namespace Motion {

/// Holds a blend space over part of the body, such as the arms that carry a gun. It sits beside the motion animator,
/// and lies under the graph, so that a reload shows over it.
class BlendSpaceLayers : public Engine::PoseSource {
public:
    /// Also brings the weight back to 1. With none, the layer fades out.
    void SetBlendSpace(Engine::Ref<Engine::BlendSpace> space, float normalizedTime = 0);
    bool HasLayer() const { return layer.Head.IsPlaying(); }

    Engine::Ref<Engine::BoneMask> Mask() const { return layer.Mask; }
    void SetMask(Engine::Ref<Engine::BoneMask> mask) { layer.Mask = mask; }
    float LayerWeight() const { return layer.Weight; }
    void SetLayerWeight(float weight) { layer.Weight = weight; }
    Engine::Vec2 Position() const { return position; }
    void SetPosition(Engine::Vec2 value);

    void AdvancePose() override;
    void MixUnderGraph(Engine::Rig& rig, Engine::RigPose& pose) override;
    int Level() const override { return 1; }

private:
    MaskedLayer layer;
    Engine::Ref<Engine::BlendSpace> playing;
    Engine::Vec2 position;
    Engine::PoseFade change;
};

}  // namespace Motion
