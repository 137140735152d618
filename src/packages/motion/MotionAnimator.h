#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/PoseSource.h"
#include "packages/motion/Forward.h"
#include "packages/motion/MaskedLayer.h"
#include "packages/motion/RunningEvent.h"
#include "packages/motion/TagSet.h"

namespace Motion {

enum class RootMotionMode {
    Off,
    On,          ///< The root is moved directly, through anything.
    Applicator,  ///< Through the `RootMotionApplicator`.
};

enum class AngularWarpMethod { CurrentHeading, TrajectoryFacing };
enum class LongitudinalWarp { None, Speed, Stride };
enum class PastTrajectoryMode { ActualHistory, CopyFromCurrentPose };
enum class PostEventTrajectoryMode { Maintain, Pause };
enum class TransitionMethod { None, Blend };

/// Settings that a character's logic keeps on its animator and reads back. Clips are picked by tags and paced to
/// the ground, so none of them changes what is played.
struct MatchingSettings {
    std::string Calibration = "General";
    float AngularWarpRate = 90;
    float AngularWarpDistanceThreshold = 0.5f;
    float AngularWarpAngleThreshold = 60;
    float AngularWarpMinAngleThreshold = 0.05f;
    Motion::AngularWarpMethod AngularWarpMethod = Motion::AngularWarpMethod::CurrentHeading;
    Motion::LongitudinalWarp LongitudinalWarp = Motion::LongitudinalWarp::None;
    Engine::Vec2 LongitudinalWarpRange;
    float DesiredPlaybackSpeed = 1;
    float FavourMultiplier = 1;
    PastTrajectoryMode PastTrajectory = PastTrajectoryMode::ActualHistory;
    PostEventTrajectoryMode PostEventTrajectory = PostEventTrajectoryMode::Maintain;
    TransitionMethod Transition = TransitionMethod::Blend;
};

/// A component on the motion animator's object that corrects each pose once it is written.
class IMotionExtension {
public:
    virtual ~IMotionExtension() = default;
    virtual bool IsExtensionEnabled() const = 0;
    virtual void PostUpdate() = 0;
};

/// Animates a character and moves it over the ground. It plays, in this order of precedence, an event, a loop
/// blend, or the stance that its tags pick at the velocity that the trajectory generator asks for.
///
/// It sits on the model, beside an `Engine::Animator`, a `TrajectoryGenerator` and a `RootMotionApplicator`.
class MotionAnimator : public Engine::PoseSource {
public:
    std::vector<Engine::Ref<MotionData>> DataSets;
    RootMotionMode RootMotion = RootMotionMode::Applicator;
    bool Paused = false;
    /// While off, a character without input holds the last pose of an event, ready for the next one.
    bool IdleEnabled = true;
    MatchingSettings Matching;

    /// Clips are picked by the three sets together.
    TagSet RequiredTags;
    TagSet FavourTags;
    TagSet IdleTraits;
    /// Clears the required and favour tags, and keeps the idle traits.
    void ClearAllTags();

    /// Completes a running event and ends a loop blend.
    void SwapDataSet(int index);
    /// Stops dead.
    void ResetMotion();
    /// Stops dead and takes up the stance that the tags now pick. A running event plays on.
    void ForceBeginIdle();

    /// Replaces a running event. It always completes: without a clip it passes its phases in a frame each and still
    /// reaches its contact, and on a disabled animator, or without a definition, it is complete at once.
    void BeginEvent(Engine::Ref<EventDefinition> definition);
    void ForceExitEvent();
    bool IsEventPlaying() const { return event.has_value(); }
    bool IsEventComplete() const { return !event; }
    /// The `EventDefinition::Id` of the running event, or -1.
    int CurrentEventId() const { return event ? event->Id() : -1; }
    /// `Recovery` when none runs.
    EventPhase CurrentEventPhase() const { return event ? event->Phase() : EventPhase::Recovery; }
    /// Lets the running event follow a moving target.
    void SetDesiredContactPosition(Engine::Vec3 position);
    /// Lets the running event follow a target that moves and turns; the yaw is in degrees.
    void SetDesiredContact(Engine::Vec3 position, float yaw);
    bool HasUserTag(UserTags tag) const { return event && HasAny(event->PresentTags(), tag); }
    /// The clip that the tags pick for an event, looking in the present data set first; null when there is none.
    const EventClip* FindEventClip(const std::string& eventName) const;

    /// An unknown name does nothing.
    void BeginLoopBlend(const std::string& name, Engine::Vec2 position = {});
    void EndLoopBlend();
    /// The loop blend eases towards these.
    void SetBlendPosition(Engine::Vec2 position) { loopGoal = position; }
    void SetBlendPositionX(float x) { loopGoal.x = x; }
    void SetBlendPositionY(float y) { loopGoal.y = y; }

    /// Numbered layers that each play a clip over the rest. Slots 0 and 1 are the motion itself and the graph.
    bool HasLayer(int id) const;
    /// Gives the number of the new, empty slot.
    int CreateLayerSlot();
    /// Plays `clip` from its start in slot `id`, which is made when it is missing.
    void SetLayerClip(int id, Engine::Ref<Engine::AnimationClip> clip, Engine::Ref<Engine::BoneMask> mask,
                      float weight = 1);
    float LayerWeight(int id) const;
    void SetLayerWeight(int id, float weight);
    /// Fades out the numbered layers, and the blend-space layer on this object.
    void ResetLayerWeights();

    /// Fades the graph of the engine animator in or out over the motion.
    void BlendInController(float seconds) { FadeController(1, seconds); }
    void BlendOutController(float seconds) { FadeController(0, seconds); }
    void SetControllerMask(Engine::Ref<Engine::BoneMask> mask);

    /// The motion of the last frame in world space, whether or not it was applied.
    const Engine::RootMotion& LastRootMotion() const { return lastMotion; }

    void WhenAwake() override;
    void WhenDisabled() override;
    void AdvancePose() override;
    void MixUnderGraph(Engine::Rig& rig, Engine::RigPose& pose) override;
    void MixOverGraph(Engine::Rig& rig, Engine::RigPose& pose) override;
    void AfterPose() override;
    int Level() const override { return 0; }

private:
    // Seconds.
    static constexpr float FadeIntoEvent = 0.1f;
    static constexpr float FadeBetweenLoops = 0.2f;

    bool HasMovementInput() const;
    bool HasTags(const TagList& tags) const;
    Engine::Ref<Engine::SceneObject> Root();
    void BeginFade(float seconds);
    void FadeController(float weight, float seconds);

    Engine::RootMotion AdvanceEvent(float seconds, float yaw);
    Engine::RootMotion AdvanceLoopBlend(float seconds, float yaw);
    Engine::RootMotion AdvanceStance(float seconds, float yaw);
    Engine::RootMotion Steer(float seconds, float yaw);
    float TurnTowardsGoal(float seconds, float yaw);
    void PickStance();
    void ApplyRootMotion();
    void AdvanceLayers(float seconds);

    Engine::Ref<TrajectoryGenerator> generator;
    Engine::Ref<RootMotionApplicator> applicator;
    Engine::Ref<TurnInPlace> turnInPlace;
    std::vector<Engine::Ref<IMotionExtension>> extensions;
    std::optional<std::uint32_t> extensionsRevision;
    int dataSet = 0;

    Engine::Ref<Engine::BlendSpace> stance;
    Engine::Playhead stanceHead;
    Engine::Vec3 velocity;  ///< In world space.
    bool turningInPlace = false;

    std::optional<RunningEvent> event;
    Engine::Playhead heldPose;

    Engine::Playhead loopHead;
    Engine::Vec2 loopPosition;
    Engine::Vec2 loopGoal;

    Engine::PoseFade fade;
    Engine::RigPose basePose;
    Engine::RootMotion lastMotion;
    std::vector<Engine::ClipEvent> passedEvents;

    std::vector<MaskedLayer> clipLayers;
    float controllerGoal = 1;
    float controllerRate = 0;  ///< Weight per second.
};

}  // namespace Motion
