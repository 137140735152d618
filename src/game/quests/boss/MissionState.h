#pragma once

namespace Game::Mission {

/// How far a boss mission has come.
enum class MissionState { Inactive, TimedTransition, StartUp, Preplay, Playing, End };

}  // namespace Game::Mission
