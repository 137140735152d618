#pragma once

namespace Kr::Scripts {

/// Bus record that asks for the screen transition to cover (true) or uncover the screen.
struct TransitionEvent {
    bool value = false;
};

}  // namespace Kr::Scripts
