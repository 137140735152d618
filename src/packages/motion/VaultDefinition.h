#pragma once

#include "packages/motion/EventDefinition.h"

namespace Motion {

enum class VaultKind { Invalid, StepUp, StepOver, StepOff, StepOverGap, StepOverFall };

enum class ContactOffsetMethod { None, Offset, DepthProportion };

/// One vault and the obstacles that it suits. Lengths are in metres.
class VaultDefinition : public Engine::Asset {
public:
    VaultKind Kind = VaultKind::StepUp;
    Engine::Ref<EventDefinition> Event;
    float MinRise = 0;
    float MaxRise = 0;
    float MinDepth = 0;
    float MaxDepth = 0;
    float MinDrop = 0;
    float MaxDrop = 0;
    bool LineUpWithObstacle = true;
    ContactOffsetMethod OffsetMethod = ContactOffsetMethod::None;
    Engine::Vec3 ContactOffset;  ///< In the character's frame.
};

/// How finely obstacles are probed for a vault.
class VaultDetectionConfig : public Engine::Asset {
public:
    float ProbeRadius = 0.6f;  ///< Metres; more than the capsule's radius, or no ledge is reached.
    float ShapeAnalysisSpacing = 0.25f;
};

}  // namespace Motion
