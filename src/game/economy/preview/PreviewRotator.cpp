/*
 * Turns the listed objects about the up axis each frame, at a speed that follows the drag and then
 * eases back to normal.
 */
#include "game/economy/preview/PreviewRotator.h"

#include "engine/math/Math.h"
#include "packages/input_map/VirtualInput.h"

using namespace Engine;

namespace {

// The ease from a drag takes about 100 frames, however long they last.
constexpr float EaseBackPerFrame = 0.01f;

}  // namespace

void PreviewRotator::WhenStarted() {
    // Saved in list order, because ResetRotators pairs rotations with objects by index.
    for (const auto& object : RotatableTransforms) defaultRotations.push_back(object->LocalRotation());
}

void PreviewRotator::EachFrame() {
    // The sign is flipped: an axis value of 0.5 gives -0.5, and so -150 degrees in this frame.
    drug = -InputMap::VirtualInput::Axis("Horizontal");
    if (drug != 0) {
        x = 0;
        startRotationSpeed = rotationSpeed = drug * DegreesPerDrag;
    } else if (rotationSpeed != normalRotationSpeed) {
        x += EaseBackPerFrame;
        rotationSpeed = Math::Lerp(startRotationSpeed, normalRotationSpeed, x);
    }
    for (const auto& object : RotatableTransforms) object->Rotate(Vec3::Up, rotationSpeed);
}

void PreviewRotator::ResetRotators() {
    rotationSpeed = normalRotationSpeed;
    for (std::size_t i = 0; i < defaultRotations.size(); ++i)
        RotatableTransforms.at(i)->SetLocalRotation(defaultRotations[i]);
}
