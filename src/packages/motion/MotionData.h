#pragma once

#include <string>
#include <vector>

#include "engine/animation/BlendSpace.h"
#include "packages/motion/UserTags.h"

namespace Motion {

using TagList = std::vector<std::string>;

/// A way of standing and getting about: on foot, crouched, swimming, at the wheel.
struct Stance {
    TagList Tags;
    Engine::Ref<Engine::BlendSpace> Gaits;  ///< From `BlendSpace::ByVelocity`.
};

struct UserTagSpan {
    UserTags Tags = UserTags::None;
    float From = 0;  ///< Seconds into the clip.
    float To = 0;
};

/// One way of playing an event.
struct EventClip {
    std::string EventName;
    TagList Tags = {};
    Engine::Ref<Engine::AnimationClip> Clip;
    /// Where the phases end, as shares of the clip. The recovery takes the rest.
    float WindUpEnd = 0.1f;
    float ActionEnd = 0.8f;
    float FollowThroughEnd = 0.9f;
    /// Where the contact lies, seen from the character, as the action ends: ahead of it for a blow, zero for a seat.
    Engine::Vec3 ContactOffset = {};
    /// The stick turns the character while no contact sets its yaw, and cuts the recovery short.
    bool Steerable = false;
    /// False for a clip that is played where the character is and reaches the contact only with a limb, as one that
    /// shoves someone out of the far side of a car from the seat beside him.
    bool MovesToContact = true;
    std::vector<UserTagSpan> Spans = {};
};

/// A blend space that the game starts by name and steers itself. Its clips' root motion moves the character.
struct LoopBlend {
    std::string Name;
    Engine::Ref<Engine::BlendSpace> Space;
};

/// A data set: all that a motion animator can play in one setting. Of the stances, and of the clips of one event,
/// the first whose tags are all set is played, so list the most special first.
class MotionData : public Engine::Asset {
public:
    std::vector<Stance> Stances;
    std::vector<EventClip> Events;
    std::vector<LoopBlend> LoopBlends;
};

}  // namespace Motion
