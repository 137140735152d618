#pragma once

#include <vector>

#include "packages/ik/FullBodySolver.h"
#include "packages/ik/InteractionObject.h"

namespace Ik {

/// Offers interactions to characters that stand near. It goes by distance and needs no collider.
///
///     trigger->Ranges = {{.Radius = 1.5f, .Interactions = {{handle, {Effector::LeftHand}}}}};
class InteractionTrigger : public Engine::Component {
public:
    struct Interaction {
        Engine::Ref<InteractionObject> Object;
        std::vector<Effector> Effectors;
    };
    struct Range {
        float Radius = 2;  ///< Metres from the trigger to the character's origin.
        std::vector<Interaction> Interactions;
    };

    std::vector<Range> Ranges;

    /// The enabled triggers, oldest first.
    static const std::vector<Engine::Ref<InteractionTrigger>>& All();
    /// The first range that holds `position`, or null.
    const Range* RangeAt(Engine::Vec3 position) const;

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Ik
