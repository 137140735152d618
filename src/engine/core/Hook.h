#pragma once

#include <cstdint>

namespace Engine {

/// The hooks that are called only on classes that override them.
enum class Hook : std::uint8_t {
    EachStep,
    EachFrame,
    AfterFrame,
    WhenStarted,
    WhenContactBegins,
    WhenContactStays,
    WhenContactEnds,
    WhenTriggerEnters,
    WhenTriggerStays,
    WhenTriggerExits,
    WhenPressed,
    WhenRootMotion,
    WhenIkPass,
    WhenClipEvent,
    WhenBecameVisible,
    WhenBecameInvisible,
    WhenPaused,
    WhenFocusChanges,
    WhenQuitting,
    WhenMoved,
    WhenReparented,
    WhenLayerChanges,
};

using HookSet = std::uint32_t;

constexpr HookSet Bit(Hook hook) {
    return HookSet{1} << static_cast<int>(hook);
}

/// Landmarks for `Component::HookOrder`. Lower numbers wake first and run first in each part of the frame.
namespace Order {

constexpr int EngineParts = -10000;  ///< Colliders, renderers and the like are ready before any game class wakes.
constexpr int TouchWidgets = -9000;
constexpr int InputLayers = -8000;
constexpr int Mover = -300;
constexpr int Aiming = -200;
constexpr int IkSolvers = -100;
constexpr int Default = 0;
constexpr int CameraBrain = 1000;
constexpr int CameraRig = 1100;
constexpr int CutsceneCamera = 1200;
constexpr int Overlays = 2000;  ///< What follows the final camera: markers, billboards.

}  // namespace Order

}  // namespace Engine
