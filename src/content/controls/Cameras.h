#pragma once

#include "engine/core/SceneObject.h"
#include "game/camera/CameraManager.h"
#include "game/player/hero/Kr_AxisState.h"

namespace Content {

/// Puts the rig on a camera's object, and its input, collision, effects and death mode beside it. The rig's further
/// modes go beside it too; one of them must be made its `ActivateModeOnStart`.
Engine::Ref<Game::Character::CameraManager> AddCameraRig(Engine::Ref<Engine::SceneObject> camera,
                                                         Engine::Ref<Engine::SceneObject> target);

/// What the view on foot follows and looks along. A root object, so that the hero can turn under it.
inline constexpr const char* ViewPivotName = "View Pivot";
/// From there to the line of sight, which passes clear of the hero's own collider.
inline constexpr Engine::Vec3 ViewShoulder{0.6f, 0.2f, -0.5f};

/// The two axes that a drag or the mouse turns a view by, starting at an angle in degrees.
Kr::Scripts::Kr_AxisState YawAxis(float start = 0);
Kr::Scripts::Kr_AxisState PitchAxis(float start = 0);

}  // namespace Content
