/*
 * Holds the data that describes one vehicle model: its skeletons, rider poses, size, forces and
 * steering limit. Derived rigs add their own parts and may override OnIKHumanBone, which does
 * nothing here. The two skeleton getters let the player have a separate rider model without making
 * every vehicle supply one.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/vehicles/rigs/VehicleList.h"

namespace Game::Vehicle {

/// The detailed rig of a vehicle, with its measures, forces and rider poses.
class VehicleSpecific : public Engine::Component {
public:
    VehicleList Name = VehicleList::None;
    Engine::Ref<Engine::SceneObject> Skeleton;
    Engine::Ref<Engine::SceneObject> SkeletonDead;
    Engine::Vec3 DriverStatusPosition;
    Engine::Vec3 DriverStatusRotation;
    // Optional; when it is null, PlayerSkeleton falls back to Skeleton.
    Engine::Ref<Engine::SceneObject> PlayerOnlySkeleton;
    Engine::Ref<Engine::SceneObject> PlayerOnlyDeadSkeleton;
    Engine::Vec3 PlayerDriverStatusPosition;
    Engine::Vec3 PlayerDriverStatusRotation;
    bool ShowDriverStatusesPoint = false;
    float MaxLength = 3;    ///< Metres.
    float MaxHeight = 2;    ///< Metres.
    float MaxWidth = 2.5f;  ///< Metres.
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3;  ///< Seconds.
    int PullForce = 300000;
    int EngineTorque = 10000;
    int RotateForce = 10000;
    float BrakeTorque = 50;
    int SteerMaxAngle = 60;  ///< Degrees.
    Engine::Vec3 ArrowPosOffset;

    Engine::Ref<Engine::SceneObject> PlayerSkeleton() const {
        return PlayerOnlySkeleton ? PlayerOnlySkeleton : Skeleton;
    }
    // The living and dead models fall back separately, so a rig may replace just one of them.
    Engine::Ref<Engine::SceneObject> PlayerDeadSkeleton() const {
        return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton : SkeletonDead;
    }
    // Empty rather than pure, so rigs without grips need no override.
    virtual void OnIKHumanBone(const std::string& /*bone*/, float /*value*/) {}
};

}  // namespace Game::Vehicle
