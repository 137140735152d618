/*
 * Poses a rider's arms, spine and chest from the angle of `SteeringWheel`. The middle, right and
 * left poses are recorded from the bones as they stand, and each frame blends from the middle one
 * towards one side by how far the bar is turned. The back keeps one bent pose for both sides.
 * `Record` and `TakeUp` serve all three poses, told apart by a member pointer.
 */
#include "game/player/posing/MotorcicleHandsPositionController.h"

#include "engine/core/SceneObject.h"

using namespace Engine;

namespace {

// A straight pose of all zeros counts as not recorded, and the bone then keeps the rotation it
// has.
void Bend(Ref<SceneObject> bone, Vec3 straight, Vec3 bent, float share) {
    if (bone && straight != Vec3::Zero)
        bone->SetLocalRotation(Quat::Lerp(Quat::FromEuler(straight), Quat::FromEuler(bent), share));
}

}  // namespace

Quat MotorcicleHandsPositionController::BoneState::QRotation() {
    if (!cached) cached = Quat::FromEuler(rotation);
    return *cached;
}

std::array<MotorcicleHandsPositionController::BoneHandler*, 4> MotorcicleHandsPositionController::ArmBones() {
    return {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm};
}

void MotorcicleHandsPositionController::EachFrame() {
    // The difference wraps at a full turn: with a zero angle of 10, a maximum of 40 and the bar at
    // 350, it is -20, so steering is -0.5 and the arms go halfway to the left pose.
    const float steering =
        Math::Clamp(Math::DeltaAngle(ZeroSteeringAngle, SteeringWheel->LocalEuler().z) / MaxSteeringAngle, -1.0f, 1.0f);
    const float share = std::abs(steering);
    for (BoneHandler* handler : ArmBones()) {
        if (!handler->bone) continue;
        // Dead centre picks the right state, but a share of 0 still gives the plain middle pose.
        BoneState& turned = steering < 0.0f ? handler->TurnLeftState : handler->TurnRightState;
        handler->bone->SetLocalRotation(Quat::Lerp(handler->MiddleState.QRotation(), turned.QRotation(), share));
    }
    Bend(spine.spineTransform, spine.zeroSpinePosition, spine.maxSpinePosition, share);
    Bend(spine.chestTransform, spine.zeroChestPosition, spine.maxChestPosition, share);
}

void MotorcicleHandsPositionController::SetArms(Ref<SceneObject> lUpperArm, Ref<SceneObject> lForeArm,
                                                Ref<SceneObject> rUpperArm, Ref<SceneObject> rForeArm) {
    LeftArm.Upperarm.bone = lUpperArm;
    LeftArm.Forearm.bone = lForeArm;
    RightArm.Upperarm.bone = rUpperArm;
    RightArm.Forearm.bone = rForeArm;
}

void MotorcicleHandsPositionController::SetMiddlePosition() {
    Record(&BoneHandler::MiddleState);
}

void MotorcicleHandsPositionController::SetRightPosition() {
    Record(&BoneHandler::TurnRightState);
}

void MotorcicleHandsPositionController::SetLeftPosition() {
    Record(&BoneHandler::TurnLeftState);
}

void MotorcicleHandsPositionController::SetCharacterMiddlePosition() {
    TakeUp(&BoneHandler::MiddleState, 0.0f);
}

void MotorcicleHandsPositionController::SetCharacterRightPosition() {
    TakeUp(&BoneHandler::TurnRightState, MaxSteeringAngle);
}

void MotorcicleHandsPositionController::SetCharacterLeftPosition() {
    TakeUp(&BoneHandler::TurnLeftState, -MaxSteeringAngle);
}

void MotorcicleHandsPositionController::Record(Turn turn) {
    // Needs all four bones set, unlike `EachFrame`, which skips a missing one.
    for (BoneHandler* handler : ArmBones()) (handler->*turn).rotation = handler->bone->LocalEuler();

    const bool straight = turn == &BoneHandler::MiddleState;
    // Right and left recordings write the same bent field, so the later one stands.
    if (spine.spineTransform)
        (straight ? spine.zeroSpinePosition : spine.maxSpinePosition) = spine.spineTransform->LocalEuler();
    if (spine.chestTransform)
        (straight ? spine.zeroChestPosition : spine.maxChestPosition) = spine.chestTransform->LocalEuler();
}

void MotorcicleHandsPositionController::TakeUp(Turn turn, float steeringAngle) {
    // Reads the recorded angles directly, so a new recording shows here even after `QRotation` has
    // cached an older one.
    for (BoneHandler* handler : ArmBones()) handler->bone->SetLocalEuler((handler->*turn).rotation);
    SteeringWheel->SetLocalEuler({0.0f, 0.0f, ZeroSteeringAngle + steeringAngle});

    const bool straight = turn == &BoneHandler::MiddleState;
    if (spine.spineTransform)
        spine.spineTransform->SetLocalEuler(straight ? spine.zeroSpinePosition : spine.maxSpinePosition);
    if (spine.chestTransform)
        spine.chestTransform->SetLocalEuler(straight ? spine.zeroChestPosition : spine.maxChestPosition);
}
