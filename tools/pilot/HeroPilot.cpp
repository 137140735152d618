/*
 * Plays the hero through keys and mouse or through touches, and reads the game's state to see what
 * came of it. Place is the exception: it moves him directly. Turning, steering and the buttons are
 * the basic steps; RunUntil joins them into a run towards a goal, and WalkTo and Enter are built
 * on it. Game time moves on only as the pilot passes frames, so a loop here has to pass some in
 * each round.
 */
#include "pilot/HeroPilot.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Tools {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using namespace Kr::Scripts;

namespace {

// Each touch has a finger number of its own, so that stick, view and buttons can be held together.
// The nine buttons take 12 to 20; DrivingPilot's pedals start at 30.
constexpr int StickFinger = 10;
constexpr int LookFinger = 11;
constexpr int FirstButtonFinger = 12;
constexpr float RestingPitch = 8;  ///< Degrees.

// One control on both devices. The rows are picked by the control's number, so they must stay in
// the enum's order. Getting in and getting out share a key but not a button.
struct Binding {
    Key OnKeyboard;
    const char* OnScreen;
};

// By `HeroPilot::Control`.
constexpr Binding Bindings[] = {{Key::Space, "Jump"},     {Key::LeftShift, "Sprint"}, {Key::MouseLeft, "Fire"},
                                {Key::MouseRight, "Aim"}, {Key::R, "Reload"},         {Key::Q, "NextWeapon"},
                                {Key::F, "GetInButton"},  {Key::F, "GetOutButton"},   {Key::E, "SuperKick"}};

/// The share of the screen that turns an axis by so many degrees.
float DragFor(const Kr_AxisState& axis, float degrees) {
    // For an axis with a range of 360, a sensitivity of 1 and a factor of 1, a turn of 36 degrees
    // is a drag of 0.1, or -0.1 when inverted.
    return (axis.invert ? -degrees : degrees) * axis.sensitivity / (axis.max - axis.min) / axis.Factor();
}

SceneObject& View() {
    return GlobalVariables::Instance()->MainCamera()->Object();
}

}  // namespace

Ref<KrCharacter> HeroPilot::Hero() {
    return PlayerInteractionsManager::Instance()->Player();
}

Vec3 HeroPilot::Position() {
    return Hero()->Object().Position();
}

// The state alone is not enough: he must also stand on the ground, unattached, with collision and
// gravity on, no ragdoll at work and input open. Leave waits for all of it.
bool HeroPilot::IsOnHisFeet() {
    KrCharacter& hero = *Hero();
    KrCharacterController& mover = *hero.ControllerWrapper();
    return hero.IsActiveAndEnabled() && hero.currentState == KrCharacter::CharacterState::Locomotion &&
           mover.IsGrounded() && mover.gravityEnabled && mover.CollisionEnabled() && hero.collider->IsEnabled() &&
           mover.Ragdoll()->State() == DummyRagdoll::ZombieState::Idle && !hero.Object().Parent() &&
           GlobalVariables::blockInput == 0;
}

// DriveTo checks this in every round and throws once it is false, so even input that is blocked
// for a moment ends a drive.
bool HeroPilot::IsDriving() {
    return Hero()->currentState == KrCharacter::CharacterState::Driving &&
           PlayerInteractionsManager::Instance()->IsPossibleGetOut() && GlobalVariables::blockInput == 0;
}

bool HeroPilot::IsInPlay() {
    return Time::Scale() == 1 && GlobalVariables::blockInput == 0;
}

void HeroPilot::Place(Vec3 position, float yaw) {
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(position, Quat::FromYaw(yaw));
    KrCharacterAiming& view = *Hero()->KrCharacterAiming();
    // The view has axes of its own and is turned along with him. A yaw of 270 is set as -90.
    view.xAxisLook.SetValue(Math::DeltaAngle(0, yaw));
    view.yAxisLook.SetValue(RestingPitch);
    view.ForceUpdate();
    pilot.Pass(0.3f);
}

// Brings the game over to this pilot's kind of input, by a tap or a key press, and does nothing
// when it is there already. So the other steps can call it every time.
void HeroPilot::TakeUpDevice() {
    if (device == Device::Touch && !Input::IsMobile()) {
        pilot.TapAt(Screen::Size() / 2);
        pilot.PassFrames(2);
    } else if (device == Device::Keys && !Input::CursorLocked()) {
        pilot.Press(Key::RightAlt);
        pilot.PassFrames(2);
    }
}

void HeroPilot::Hold(Control control) {
    TakeUpDevice();
    const int index = static_cast<int>(control);
    if (device == Device::Keys) return pilot.Hold(Bindings[index].OnKeyboard);
    pilot.FingerDown(FirstButtonFinger + index, pilot.PointOf(Bindings[index].OnScreen));
}

void HeroPilot::Release(Control control) {
    const int index = static_cast<int>(control);
    if (device == Device::Keys) return pilot.Release(Bindings[index].OnKeyboard);
    // The finger is known by its number, so no place is needed. It has to be the one that Hold put
    // down for the same control.
    pilot.FingerUp(FirstButtonFinger + index, {});
}

void HeroPilot::Use(Control control, float seconds) {
    Hold(control);
    pilot.Pass(seconds);
    Release(control);
    pilot.PassFrames(2);
}

void HeroPilot::Steer(Vec2 direction) {
    TakeUpDevice();
    if (device == Device::Keys) {
        // All four keys are set on every call, so a new direction also lets go of the old one.
        // (0.7, 0.7) holds W and D, (0.2, 1) only W, and zero none.
        const auto set = [this](Key key, float push) { push > 0.3f ? pilot.Hold(key) : pilot.Release(key); };
        set(Key::W, direction.y);
        set(Key::S, -direction.y);
        set(Key::D, direction.x);
        set(Key::A, -direction.x);
    } else if (direction != Vec2::Zero) {
        // The finger goes down on the centre once and stays there between calls; later calls only
        // move it.
        if (!stickCentre) {
            stickCentre = pilot.PointOf("Stick");
            pilot.FingerDown(StickFinger, *stickCentre);
            pilot.PassFrames();
        }
        // A full push is a tenth of the screen's height, 108 pixels out of 1080.
        pilot.FingerMove(StickFinger, *stickCentre + direction * (0.1f * Screen::Size().y));
    } else if (stickCentre) {
        // Forgetting the centre makes the next push put the finger down anew.
        pilot.FingerUp(StickFinger, *std::exchange(stickCentre, std::nullopt));
    }
}

// Makes one step of a turn, not always the whole of it, so callers repeat it and measure again.
void HeroPilot::TurnTowards(float yaw, float pitch) {
    constexpr float LongestDrag = 0.2f;
    constexpr float Tolerance = 0.1f;  // Degrees.
    const KrCharacterAiming& view = *Hero()->KrCharacterAiming();
    // Yaw goes the short way round: from 170 to -170 is a turn of 20, not -340.
    const Vec2 turn{Math::DeltaAngle(view.xAxisLook.Value(), yaw), pitch - view.yAxisLook.Value()};
    // A frame passes even with nothing to turn, or RunUntil would go round without the game moving
    // on.
    if (turn.Length() < Tolerance) return pilot.PassFrames();

    const Vec2 share{DragFor(view.xAxisLook, turn.x), DragFor(view.yAxisLook, turn.y)};
    // The length is limited while it is still a share of the screen: (0.3, 0.4) is 0.5 long and
    // becomes (0.12, 0.16), the same direction at a length of 0.2.
    const Vec2 pixels = Vec2::Scale(Vec2::ClampLength(share, LongestDrag), Screen::Size());
    if (device == Device::Keys) return pilot.MoveMouse(pixels, Pilot::FrameSeconds);

    // A drag counts only once it has begun, so the thumb first swipes aside and back.
    const Vec2 start = Vec2::Scale({0.55f, 0.55f}, Screen::Size());
    const Vec2 aside = start + Vec2(0.02f * Screen::Size().x, 0);
    pilot.FingerDown(LookFinger, start);
    pilot.PassFrames();
    // The end is measured from the start, not from the point aside, so the swipe does not add to
    // the turn.
    for (const Vec2 point : {aside, start + pixels}) {
        pilot.FingerMove(LookFinger, point);
        pilot.PassFrames();
    }
    pilot.FingerUp(LookFinger, start + pixels);
    pilot.PassFrames();
}

void HeroPilot::Face(Vec3 point) {
    TakeUpDevice();
    // A fixed number of steps, without a check at the end: a long turn needs several drags, and
    // the steps left over only pass a frame.
    for (int turn = 0; turn < 8; ++turn) TurnTowards((point - Position()).Yaw(), RestingPitch);
    pilot.Pass(0.4f);
}

void HeroPilot::AimAt(Vec3 point, float toleranceDegrees) {
    TakeUpDevice();
    // Turning the view also carries the camera round him, so the aim is taken again until it holds.
    for (int turn = 0; turn < 120; ++turn) {
        const Vec3 sight = point - View().Position();
        // Judged by where the camera really looks, not by the values of its axes.
        if (Vec3::Angle(sight, View().Forward()) < toleranceDegrees) return;
        // Euler angles may come as 350 where -10 is meant, so the pitch is wrapped before it is
        // compared with the axis.
        TurnTowards(sight.Yaw(), Math::DeltaAngle(0, Quat::LookRotation(sight).Euler().x));
    }
    throw std::runtime_error("The hero cannot aim there");
}

// The goal is a function because it may move, as a car does. He runs forward all the while and is
// steered by turning the view.
bool HeroPilot::RunUntil(const std::function<Vec3()>& goal, const std::function<bool()>& arrived, float limitSeconds) {
    if (arrived()) return true;
    Face(goal());
    Steer(Vec2::Up);
    const double end = Time::ExactNow() + limitSeconds;
    // The second limit is in real time, and ends the run even when game time stands still or
    // crawls.
    const double bound = Time::RealNow() + limitSeconds / SlowestPace;
    while (!arrived() && Time::ExactNow() < end && Time::RealNow() < bound)
        TurnTowards((goal() - Position()).Yaw(), RestingPitch);
    // Read before he lets go, so that where he comes to rest does not change the answer.
    const bool reached = arrived();
    Steer({});
    pilot.Pass(0.35f);
    return reached;
}

void HeroPilot::WalkTo(Vec3 point, float tolerance, float limitSeconds) {
    constexpr float StoppingDistance = 0.6f;  // Metres.
    // He is let go early, as he still runs on a little: with a tolerance of 0.4 that is 1 m from
    // the point. Height does not count.
    const auto near = [&] { return (point - Position()).Flat().Length() <= tolerance + StoppingDistance; };
    const double start = Time::ExactNow();
    if (RunUntil([&] { return point; }, near, limitSeconds)) return;
    throw std::runtime_error(fmt::format("The hero is stuck {:.1f} m from his goal after {:.1f} s of play",
                                         Vec3::Distance(point, Position()), Time::ExactNow() - start));
}

void HeroPilot::Enter(Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    const auto interactions = PlayerInteractionsManager::Instance();
    const auto offered = [&] {
        // Both are needed: the button alone might belong to another vehicle close by.
        return interactions->LastDrivableVehicle() == vehicle && interactions->GetInVehicleButton()->IsActive();
    };
    if (!RunUntil([&] { return vehicle->Object().Position(); }, offered, 20)) {
        throw std::runtime_error("The hero is not offered " + vehicle->Object().Name());
    }
    Use(Control::Enter);
    if (!pilot.PassUntil(IsDriving, 20))
        throw std::runtime_error("The hero did not get into " + vehicle->Object().Name());
}

void HeroPilot::Leave() {
    Use(Control::Leave, 0.1f);
    if (!pilot.PassUntil(IsOnHisFeet, 15)) throw std::runtime_error("The hero did not get out");
}

}  // namespace Tools
