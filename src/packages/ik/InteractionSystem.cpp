/*
 * Runs one reach per limb, whose progress goes from 0 to 1 and back to 0. Starting and stopping
 * only change the limb's entry. `EachFrame` then advances it, passes the smoothed progress to the
 * body solver as a goal weight and raises the object's event on arrival. Triggers are addressed by
 * their index in `InteractionTrigger::All()`.
 */
#include "packages/ik/InteractionSystem.h"

#include "engine/core/Time.h"

namespace Ik {

using namespace Engine;

namespace {

// Keeps the division in `Advance` finite for an object whose reach time is 0.
constexpr float ShortestReachTime = 0.01f;  // Seconds.

std::size_t IndexOf(Effector effector) {
    return static_cast<std::size_t>(effector);
}

}  // namespace

Ref<InteractionObject> InteractionSystem::ClosestObjectInRange() const {
    const InteractionTrigger::Range* range = OfferedRange(ClosestTriggerIndex());
    return range && !range->Interactions.empty() ? range->Interactions.front().Object : nullptr;
}

int InteractionSystem::ClosestTriggerIndex() const {
    const auto& triggers = InteractionTrigger::All();
    int closest = -1;
    float least = Math::Infinity;
    for (int i = 0; i < std::ssize(triggers); ++i) {
        const float distance = Vec3::Distance(Object().Position(), triggers[i]->Object().Position());
        // The strict comparison lets the trigger enabled earlier win when two are equally far.
        if (distance < least && OfferedRange(i)) {
            closest = i;
            least = distance;
        }
    }
    return closest;
}

bool InteractionSystem::TriggerEffectorsReady(int index) const {
    const InteractionTrigger::Range* range = OfferedRange(index);
    // A range without interactions counts as ready.
    return range && std::ranges::all_of(range->Interactions, [this](const auto& interaction) {
               return std::ranges::none_of(interaction.Effectors,
                                           [this](Effector limb) { return IsInInteraction(limb); });
           });
}

bool InteractionSystem::TriggerInteraction(int index, bool interrupt) {
    const InteractionTrigger::Range* range = OfferedRange(index);
    if (!range) return false;
    bool allStarted = true;
    for (const InteractionTrigger::Interaction& interaction : range->Interactions) {
        for (const Effector limb : interaction.Effectors) {
            // `&=` still makes the call after an earlier failure, so one busy limb does not keep
            // the others from starting.
            allStarted &= StartInteraction(limb, interaction.Object, interrupt);
        }
    }
    return allStarted;
}

bool InteractionSystem::StartInteraction(Effector effector, Ref<InteractionObject> object, bool interrupt) {
    if (!object || (IsInInteraction(effector) && !interrupt)) return false;
    // Any other start begins at 0, an interrupting one included.
    Reach& reach = reaches.at(IndexOf(effector));
    // A limb that is on its way back from this very object turns round where it is.
    reach = {object, reach.Object == object && reach.Returning ? reach.Progress : 0, false};
    return true;
}

void InteractionSystem::StopInteraction(Effector effector) {
    // The object stays in the entry, so that `Advance` can ease the limb back from where it is.
    reaches.at(IndexOf(effector)).Returning = true;
}

bool InteractionSystem::IsInInteraction(Effector effector) const {
    const Reach& reach = reaches.at(IndexOf(effector));
    // A limb on its way back counts as free and can be started without `interrupt`.
    return reach.Object && !reach.Returning;
}

void InteractionSystem::EachFrame() {
    for (std::size_t i = 0; i < EffectorCount; ++i) {
        if (reaches[i].Object) Advance(static_cast<Effector>(i));
    }
}

const InteractionTrigger::Range* InteractionSystem::OfferedRange(int index) const {
    const auto& triggers = InteractionTrigger::All();
    return index >= 0 && index < std::ssize(triggers) ? triggers[index]->RangeAt(Object().Position()) : nullptr;
}

void InteractionSystem::Advance(Effector effector) {
    Reach& reach = reaches[IndexOf(effector)];
    // Copied, since a listener of `OnReached` may give this limb another object.
    const Ref<InteractionObject> object = reach.Object;
    if (!object->Object().IsActiveInScene()) reach.Returning = true;

    const bool wasThere = reach.Progress >= 1;
    // With a reach time of 0.5 seconds and frames of 0.125, the step is 0.25 and the limb arrives
    // in the fourth frame.
    const float step = Time::Delta() / std::max(object->ReachTime, ShortestReachTime);
    reach.Progress = Math::MoveTowards(reach.Progress, reach.Returning ? 0 : 1, step);

    if (!Body) Body = GetComponentInChildren<FullBodySolver>();
    if (Body) {
        const Ref<SceneObject> grip = object->Grip ? object->Grip : Ref<SceneObject>(object->Object());
        Body->SetGoal(effector, grip, Math::SmoothStep(0, 1, reach.Progress));
    }

    if (reach.Returning) {
        // The goal has just been given weight 0, so the solver leaves the limb alone once the
        // entry is cleared.
        if (reach.Progress <= 0) reach = {};
    } else if (!wasThere && reach.Progress >= 1) {
        // Set before the event, so that a listener may start this limb anew without its entry
        // being overwritten afterwards.
        reach.Returning = !object->Holds;
        object->OnReached.Raise();
    }
}

}  // namespace Ik
