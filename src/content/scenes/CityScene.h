#pragma once

namespace Content {

/// The scene in which all play happens.
inline constexpr const char* CitySceneName = "Map/Base Map/Scene/Map 1";

void BuildCityScene();

}  // namespace Content
