#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace InputMap {

/// Locks the cursor for mouse look while it is enabled and allowed. Escape frees the mouse for the widgets; Escape
/// again, or a click beside the controls, locks it once more. A panel frees it while it is open; the panel leaves it
/// free if the player had freed it or clicked on the panel, and locks it again if he worked the panel with keys
/// alone. It does nothing on a touch screen.
class CursorCapture : public Engine::Component {
public:
    /// Asked each frame; answer false while a panel is open. Empty always allows.
    std::function<bool()> Allowed;

    void WhenDisabled() override;
    void WhenFocusChanges(bool focused) override;
    void EachFrame() override;

private:
    bool freed = false;
};

}  // namespace InputMap
