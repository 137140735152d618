#pragma once

namespace Kr::Scripts::PlayerActions {

// The ids under which content must configure these actions of the input player.
constexpr int MoveHorizontal = 0;
constexpr int MoveVertical = 1;
constexpr int LookHorizontal = 5;
constexpr int LookVertical = 6;
constexpr int LookHeld = 13;

}  // namespace Kr::Scripts::PlayerActions
