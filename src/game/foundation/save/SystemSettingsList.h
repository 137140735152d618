#pragma once

#include "engine/core/EnumNames.h"

namespace Game::GlobalComponent {

/// The profile keys, by name, that a reset of progress keeps.
enum class SystemSettingsList { QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected };
BOOST_DESCRIBE_ENUM(SystemSettingsList, QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected)

}  // namespace Game::GlobalComponent
