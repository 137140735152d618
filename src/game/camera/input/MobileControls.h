#pragma once

#include "engine/core/Component.h"

namespace Game::Character::Input::Mobile {

/// Marks the object under which a scene keeps the rig's own touch controls.
class MobileControls : public Engine::Component {};

}  // namespace Game::Character::Input::Mobile
