#pragma once

namespace Content {

/// The city as a level of the older mode, which its level list loads: a finish flag in the warehouse yard, and the
/// win panel that reaching it opens.
void BuildOlderLevelScene();

/// Metres from the flag's foot within which the hero wins.
inline constexpr float FinishReach = 2.5f;

}  // namespace Content
