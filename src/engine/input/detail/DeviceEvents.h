#pragma once

namespace Engine::Detail {

/// Posts the window's key, mouse and touch events to `Input`, and gives the window the cursor's state. Without a window
/// it does nothing.
void PollDeviceEvents();

}  // namespace Engine::Detail
