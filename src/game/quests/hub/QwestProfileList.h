#pragma once

#include "engine/core/EnumNames.h"

namespace Game::GlobalComponent::Qwest {

/// The quests' keys in the profile.
enum class QwestProfileList { QwestStatus, QwestArrow };
BOOST_DESCRIBE_ENUM(QwestProfileList, QwestStatus, QwestArrow)

}  // namespace Game::GlobalComponent::Qwest
