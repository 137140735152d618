/*
 * Samples a clip onto the model and then puts its position and rotation back, since sampling can
 * overwrite the model's own transform.
 */
#include "game/npc/venue/AnimationConfig.h"

#include "engine/animation/AnimationClip.h"
#include "game/npc/venue/RandomAnimation.h"

namespace Kr::Scripts {

using namespace Engine;

void AnimationConfig::PoseThis() const {
    SceneObject& model = rootAnimation->Object();
    const Vec3 position = model.Position();
    const Quat rotation = model.Rotation();
    clip->Sample(model, SampleClip);
    model.SetPose(position, rotation);
}

}  // namespace Kr::Scripts
