#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"

namespace Content::Vehicles {

/// How a mech moves. Its legs hang on a bone "Pelvis"; each is a bone with a child whose name ends in "Shin".
struct MechGait {
    struct Leg {
        std::string Name;
        Engine::Vec3 Swing;   ///< Degrees at the hip, at the front of a stride.
        Engine::Vec3 Lift;    ///< Degrees at the knee, while the foot is in the air.
        Engine::Vec3 Folded;  ///< Degrees at the hip when parked; the knee bends back twice as far.
        bool Leads;           ///< Steps in the first half of the cycle.
    };

    std::vector<Leg> Legs;
    float Height;  ///< Of the pelvis, in metres.
    float ParkedHeight;
    float Speed;  ///< Metres a second.
    float Cycle;  ///< Seconds for a step of every leg.
};

Engine::Ref<Engine::AnimationGraph> MechGraph(const MechGait& gait);

}  // namespace Content::Vehicles
