/*
 * Destroys the other components of its object in repeated passes, logs the outcome, then destroys
 * itself.
 */
#include "game/foundation/scene_tools/Remove.h"

#include "engine/core/Log.h"

using namespace Engine;

void Remove::SetPositions() {
    for (const auto& component : GetComponentsInChildren<Component>()) rotations.push_back(component);
}

void Remove::RemoveComponet() {
    constexpr int Passes = 6;  // A component may add others as it goes.
    for (int pass = 0; pass < Passes; ++pass) {
        for (const auto& component : GetComponents<Component>()) {
            if (component != this) DestroyNow(component);
        }
    }
    // The one component left is this one, which the loop spares because its code is still running.
    if (GetComponents<Component>().size() == 1) {
        Log::Warning("Cleared components from object successfully: {}", Object().Name());
    } else {
        Log::Warning("Tried clearing object but could not finish: {}", Object().Name());
    }
    // Must stay last: no member may be used afterwards.
    DestroyNow(this);
}
