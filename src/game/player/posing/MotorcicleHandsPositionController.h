#pragma once

#include <optional>

#include <array>
#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

/// Bends a rider's arms and back with the handlebar, between three recorded poses.
class MotorcicleHandsPositionController : public Engine::Component {
public:
    class BoneState {
    public:
        Engine::Vec3 rotation;  ///< Local Euler degrees.

        /// Worked out once; later changes of `rotation` do not show.
        Engine::Quat QRotation();

    private:
        std::optional<Engine::Quat> cached;
    };

    struct BoneHandler {
        Engine::Ref<Engine::SceneObject> bone;
        BoneState TurnLeftState;
        BoneState MiddleState;
        BoneState TurnRightState;
    };

    struct Arm {
        BoneHandler Upperarm;
        BoneHandler Forearm;
    };

    /// The vectors are local Euler degrees.
    struct Spine {
        Engine::Ref<Engine::SceneObject> spineTransform;
        Engine::Vec3 maxSpinePosition;
        Engine::Vec3 zeroSpinePosition;
        Engine::Ref<Engine::SceneObject> chestTransform;
        Engine::Vec3 maxChestPosition;
        Engine::Vec3 zeroChestPosition;
    };

    Spine spine;
    Arm LeftArm;
    Arm RightArm;
    Engine::Ref<Engine::SceneObject> SteeringWheel;
    float MaxSteeringAngle = 0.0f;   ///< Degrees.
    float ZeroSteeringAngle = 0.0f;  ///< Degrees.

    void SetArms(Engine::Ref<Engine::SceneObject> lUpperArm, Engine::Ref<Engine::SceneObject> lForeArm,
                 Engine::Ref<Engine::SceneObject> rUpperArm, Engine::Ref<Engine::SceneObject> rForeArm);

    // Record the present pose.
    void SetMiddlePosition();
    void SetRightPosition();
    void SetLeftPosition();

    // Take up a recorded pose.
    void SetCharacterMiddlePosition();
    void SetCharacterRightPosition();
    void SetCharacterLeftPosition();

    void EachFrame() override;

private:
    using Turn = BoneState BoneHandler::*;

    std::array<BoneHandler*, 4> ArmBones();
    void Record(Turn turn);
    void TakeUp(Turn turn, float steeringAngle);
};
