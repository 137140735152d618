#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/input/Key.h"

namespace Services {

/// Base of the services' own screens. While one exists it covers the game and takes all input; unless it says
/// otherwise, it holds the game's time too.
class Modal : public Engine::Component {
public:
    void WhenAwake() override;
    void AfterFrame() override;
    void WhenDisabled() override;

protected:
    /// False for a screen that the game goes on behind, as it does behind a question of the system's.
    virtual bool HoldsGameTime() const { return true; }
    /// Gives the game back at once; the object goes at the end of the frame.
    void Dismiss();
    /// True when a key that went down on this screen comes up again, so that the game never sees it held. Ask every
    /// frame.
    bool WasStruck(Engine::Key key);

private:
    std::optional<Engine::Key> pressedKey;
    bool cursorWasLocked = false;
    bool isHolding = false;
};

}  // namespace Services
