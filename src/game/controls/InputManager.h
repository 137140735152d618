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

    void WhenLoaded() override;
    void WhenStarted() override;

private:
    Engine::Routine LoadControllerMaps();

    static inline Scripts::PlatformMode platformMode = Scripts::PlatformMode::None;
};

}  // namespace Kr::Scripts
