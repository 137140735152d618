#pragma once

#include "engine/core/Component.h"

namespace Services {

/// Base of the services' own screens. While one exists it covers the game, holds its time and takes all input.
class Modal : public Engine::Component {
public:
    void WhenAwake() override;
    void AfterFrame() override;
    void WhenDisabled() override;

protected:
    /// Gives the game back at once; the object goes at the end of the frame.
    void Dismiss();

private:
    bool cursorWasLocked = false;
};

}  // namespace Services
