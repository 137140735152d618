#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

enum class PlatformMode { None, PC, Mobile, GamePad };

/// Decides which kind of device the game is played with.
class InputManager : public Engine::Component {
public:
    Scripts::PlatformMode forcePlatformMode = Scripts::PlatformMode::None;

    static Scripts::PlatformMode PlatformMode();
    static void SetPlatformMode(Scripts::PlatformMode mode);
};

}  // namespace Kr::Scripts
