#pragma once

namespace Game::Shop {

/// Sent on the bus once the loadout has been read, before it is put on.
struct LoadoutCompleteEvent {};

}  // namespace Game::Shop
