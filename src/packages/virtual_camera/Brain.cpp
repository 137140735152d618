/*
 * Picks the enabled virtual camera with the highest priority, advances it, and copies its shot to
 * the object and camera here. A change of camera starts a blend from the last shown shot, which
 * Show then counts down. The choice must come before Show, which reads the live camera without a
 * test.
 */
#include "packages/virtual_camera/Brain.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "packages/virtual_camera/ImpulseSource.h"

namespace VirtualCameras {

using namespace Engine;

namespace {

// Rebuilding the rotation from its forward direction removes the roll that Slerp can bring in. The
// far plane is not blended.
Shot Blended(const Shot& from, const Shot& to, float t) {
    const Quat turned = Quat::Slerp(from.Rotation, to.Rotation, t);
    return {Vec3::Lerp(from.Position, to.Position, t), Quat::LookRotation(turned * Vec3::Forward),
            Math::Lerp(from.FieldOfView, to.FieldOfView, t), to.FarPlane};
}

}  // namespace

std::function<float(const std::string&)>& Brain::InputAxisReader() {
    static std::function<float(const std::string&)> reader;
    return reader;
}

void Brain::CancelBlend() {
    // Choosing first uses up a pending change, which would otherwise begin a blend at the next
    // update.
    ChooseLiveCamera();
    blendLeft = 0;
}

void Brain::EachStep() {
    if (UpdatesAt == Timing::EachStep && live) live->Advance(Time::Delta());
}

void Brain::AfterFrame() {
    ChooseLiveCamera();
    if (!live) return;
    // No time passes for the steps during a pause, so a camera that advances in them is advanced
    // here instead.
    const bool isPaused = Time::Delta() == 0;
    if (UpdatesAt == Timing::AfterFrame || isPaused) live->Advance(Time::UnscaledDelta());
    Show();
}

void Brain::ChooseLiveCamera() {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& candidate : VirtualCamera::Enabled()) {
        // On equal priority the one enabled later wins; zero or less keeps a camera out.
        if (candidate->Priority > 0 && (!best || candidate->Priority >= best->Priority)) best = candidate;
    }
    if (best == live) return;

    const bool hadView = live.Id() != RefId{};
    live = best;
    blendLeft = 0;
    if (!live) return;
    live->ForgetPreviousState();
    // Brings the new camera's shot up to date before its distance is measured.
    live->Advance(0);
    if (!hadView || Vec3::Distance(shown.Position, live->CurrentShot().Position) > CutDistance) return;

    blendLeft = BlendTime;
    // This may be a shot from the middle of a blend, so an interrupted blend goes on without a
    // jump.
    blendStart = shown;
    blendCarrier = live->Follow;
    if (blendCarrier) carrierStart = blendCarrier->Position();
}

void Brain::Show() {
    shown = live->CurrentShot();
    blendLeft = std::max(0.0f, blendLeft - Time::UnscaledDelta());
    if (IsBlending()) {
        Shot start = blendStart;
        // If the followed object has moved 3 metres since the change, so has the start.
        if (blendCarrier) start.Position += blendCarrier->Position() - carrierStart;
        // With 0.3 of 0.6 seconds left, this is 0.5.
        shown = Blended(start, shown, Math::SmoothStep(1, 0, blendLeft / BlendTime));
    }

    // The shake is left out of shown, so it cannot get into the start of a later blend.
    Object().SetPose(shown.Position + ImpulseSource::CurrentShake() * live->ImpulseGain, shown.Rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        camera->FieldOfView = shown.FieldOfView;
        camera->FarPlane = shown.FarPlane;
    }
}

}  // namespace VirtualCameras
