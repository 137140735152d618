#pragma once

namespace Content {

/// The scene in which the game starts.
inline constexpr const char* FirstScene = "Splash";

/// Names the layers, makes the global assets, and registers every resource and scene. Called once, before the first
/// frame, with the saves open.
void Install();

}  // namespace Content
