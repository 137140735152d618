#pragma once

#include "engine/core/EnumNames.h"

namespace Kr::Scripts {

/// The screens that the GUI state machine moves between.
enum class GUI_STATE { HOME, GAME, SHOP_HOME, SHOP_GAME, MAP, FAILED, CONVERSATION };
BOOST_DESCRIBE_ENUM(GUI_STATE, HOME, GAME, SHOP_HOME, SHOP_GAME, MAP, FAILED, CONVERSATION)

}  // namespace Kr::Scripts
