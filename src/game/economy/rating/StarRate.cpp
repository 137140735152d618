/*
 * Animates one star as three tweens that run side by side, for scale, tilt and position, each with
 * a way out and a way back.
 */
#include "game/economy/rating/StarRate.h"

#include "engine/ui/Image.h"

using namespace Engine;

namespace {

constexpr float SqueezedScale = 0.5f;
constexpr float Tilt = 50;  ///< Degrees.
// Added to basePos: a star resting at y = 10 goes to -70 and returns, in 0.5 seconds altogether.
constexpr Vec3 Dip{0, -80, 0};

// Seconds.
constexpr float TintTime = 0.2f;
constexpr float SqueezeTime = 0.1f;
constexpr float TiltTime = 0.15f;
constexpr float DipTime = 0.2f;
constexpr float ReturnTime = 0.3f;

}  // namespace

void StarRate::WhenStarted() {
    image = GetComponent<Gui::Image>();
    // Each hop returns here, so one that interrupts another does not shift the star for good.
    basePos = Object().LocalPosition();
}

void StarRate::SetState(Color color, bool isOn) {
    // A star that is already off stays still, but a lit one hops again with each new choice.
    if (image->Tint == color && !isOn) return;
    // Stopped before new ones start, so that an old return does not pull against the new hop.
    for (const auto& tween : {scaleTween, rotateTween, moveTween}) tween.Stop();

    Tween::Tint(image, color, TintTime);
    scaleTween = Tween::Scale(Object(), Vec3::One * SqueezedScale, SqueezeTime).OnComplete([this] {
        scaleTween = Tween::Scale(Object(), Vec3::One, ReturnTime);
    });
    rotateTween = Tween::RotateLocal(Object(), Quat::FromEuler(0, 0, Tilt), TiltTime).OnComplete([this] {
        rotateTween = Tween::RotateLocal(Object(), Quat::Identity, ReturnTime);
    });
    moveTween = Tween::MoveLocal(Object(), basePos + Dip, DipTime).OnComplete([this] {
        moveTween = Tween::MoveLocal(Object(), basePos, ReturnTime);
    });
}

void StarRate::Rest(Color color) {
    // A star that has not started yet has not moved either.
    if (!image) return;
    for (const auto& tween : {scaleTween, rotateTween, moveTween}) tween.Stop();
    // The tint tween has no handle of its own and has to be stopped through its target.
    Tween::StopTarget(image);
    image->Tint = color;
    Object().SetLocalScale(Vec3::One);
    Object().SetLocalRotation(Quat::Identity);
    Object().SetLocalPosition(basePos);
}
