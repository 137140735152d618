#pragma once

// The package's classes by name, for headers that only hold a Ref to one.

namespace Motion {

class AnimationDecoupler;
class BlendSpaceLayers;
class ControllerWrapper;
class EventDefinition;
class EventLayers;
class InputProfile;
class LocomotionConfig;
class MotionAnimator;
class MotionData;
class RootMotionApplicator;
class TrajectoryGenerator;
class TurnInPlace;
class VaultDefinition;
class VaultDetectionConfig;
struct ModeSettings;

}  // namespace Motion
