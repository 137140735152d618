#pragma once

#include "engine/core/Component.h"

namespace Game::Mission::EditorHelper {

/// Marks an arena's points for authoring tools.
class LevelPointsDrawer : public Engine::Component {};

/// Marks a mission's places for authoring tools.
class MissionConfigGizmo {};

}  // namespace Game::Mission::EditorHelper
