#pragma once

namespace Engine::Detail {

/// Empties the window's event queue: keys, mouse and touches go to `Input`; closing, focus and minimising go to
/// `Application`. It also gives the window the cursor's state. Without a window it does nothing.
void PollDeviceEvents();

}  // namespace Engine::Detail
