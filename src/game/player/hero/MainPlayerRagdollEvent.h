#pragma once

namespace Kr::Scripts {

/// Tells the event bus that the hero has been thrown down, or is back on his feet.
struct MainPlayerRagdollEvent {
    bool ragdol = false;
};

}  // namespace Kr::Scripts
