#pragma once

namespace Kr::Scripts {

/// The coarse GUI state that gameplay reads.
enum class GlobalStateGUI { HOME, GAME, SHOP, CONVERSATION, MAP };

}  // namespace Kr::Scripts
