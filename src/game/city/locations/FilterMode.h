#pragma once

namespace Kr::Scripts {

/// How a location chooses whom it notices.
enum class FilterMode { TAG = 0, GAMEOBJECTS = 1 };

}  // namespace Kr::Scripts
