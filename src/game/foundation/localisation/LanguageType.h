#pragma once

#include "engine/core/EnumNames.h"

namespace Managers::Localization {

/// None follows the device's language.
enum class LanguageType { None, En, Ru };
BOOST_DESCRIBE_ENUM(LanguageType, None, En, Ru)

}  // namespace Managers::Localization
