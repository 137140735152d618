#pragma once

#include "engine/core/EnumNames.h"

namespace Kr::Scripts {

/// The role of a panel. Its name, followed by "Show" or "Close", is the UI event that the panel raises.
enum class UIState {
    None,
    Conversation,
    Pause,
    ChooseWeapon,
    Shop,
    Map,
    Setting,
    Home,
    MissionFail,
    Wasted,
    MissionComplete,
    MiniMap
};
BOOST_DESCRIBE_ENUM(UIState, None, Conversation, Pause, ChooseWeapon, Shop, Map, Setting, Home, MissionFail, Wasted,
                    MissionComplete, MiniMap)

}  // namespace Kr::Scripts
