/*
 * Hands itself to `Sampler` each time it is enabled.
 */
#include "packages/input_map/KeyBindings.h"

#include "packages/input_map/Sampler.h"

namespace InputMap {

void KeyBindings::WhenEnabled() {
    Sampler::Add(this);
}

}  // namespace InputMap
