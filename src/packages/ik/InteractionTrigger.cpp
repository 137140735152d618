/*
 * Keeps the shared list of enabled triggers, which each one joins and leaves through its enable
 * hooks.
 */
#include "packages/ik/InteractionTrigger.h"

namespace Ik {

using namespace Engine;

namespace {

std::vector<Ref<InteractionTrigger>> enabledTriggers;

}  // namespace

const std::vector<Ref<InteractionTrigger>>& InteractionTrigger::All() {
    return enabledTriggers;
}

const InteractionTrigger::Range* InteractionTrigger::RangeAt(Vec3 position) const {
    const float distance = Vec3::Distance(position, Object().Position());
    // The order of `Ranges` decides: with radii 3 and 1 in that order, the second is never chosen.
    const auto found = std::ranges::find_if(Ranges, [&](const Range& range) { return distance <= range.Radius; });
    return found == Ranges.end() ? nullptr : &*found;
}

void InteractionTrigger::WhenEnabled() {
    enabledTriggers.push_back(this);
}

void InteractionTrigger::WhenDisabled() {
    std::erase(enabledTriggers, Ref(this));
}

}  // namespace Ik
