#pragma once

#include <array>

#include "packages/ik/InteractionTrigger.h"

namespace Ik {

/// Lets a character reach for interaction objects, one for each hand and foot.
class InteractionSystem : public Engine::Component {
public:
    /// The first one on or below this object when empty. Without any, interactions still run and raise their event.
    Engine::Ref<FullBodySolver> Body;

    /// The first object offered by the closest trigger in range, or none.
    Engine::Ref<InteractionObject> ClosestObjectInRange() const;
    /// -1 when none is in range. The index holds until a trigger is enabled or disabled.
    int ClosestTriggerIndex() const;
    /// Whether none of the limbs that the trigger needs is busy.
    bool TriggerEffectorsReady(int index) const;
    /// Starts all that the trigger offers here; false when anything did not start.
    bool TriggerInteraction(int index, bool interrupt = false);

    /// False without an object, or when the limb is busy and `interrupt` is not set.
    bool StartInteraction(Effector effector, Engine::Ref<InteractionObject> object, bool interrupt = false);
    void StopInteraction(Effector effector);
    bool IsInInteraction(Effector effector) const;

    void EachFrame() override;

private:
    struct Reach {
        Engine::Ref<InteractionObject> Object;
        float Progress = 0;  ///< 1 on the object.
        bool Returning = false;
    };

    const InteractionTrigger::Range* OfferedRange(int index) const;
    void Advance(Effector effector);

    std::array<Reach, EffectorCount> reaches;
};

}  // namespace Ik
