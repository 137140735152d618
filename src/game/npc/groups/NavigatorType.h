#pragma once

namespace Kr::Scripts {

/// Which set of HUD marker settings points at a target.
enum class NavigatorType { ALL, MiniMapOnly, Taxi };

}  // namespace Kr::Scripts
