#pragma once

namespace Content {

/// A yard that shows the older kind of player body, which is swapped for a ragdoll of its own when it falls, and a
/// model whose arm is bent by the two-bone joint.
inline constexpr const char* PlainBodySceneName = "PlainBody";

void BuildPlainBodyScene();

}  // namespace Content
