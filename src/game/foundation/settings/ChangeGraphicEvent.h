#pragma once

namespace Kr::Scripts {

/// Bus record: the player chose a graphics level.
struct ChangeGraphicEvent {
    int index = 0;
};

}  // namespace Kr::Scripts
