/*
 * Picks what the body plays each frame and, unless root motion is off, moves the character by it.
 * A running event comes before a loop blend, and that before the stance, which is chosen by tags.
 * AdvancePose steps the chosen source, applies its motion and then sends the clip events it
 * gathered; MixUnderGraph draws the source and keeps the result in basePose. Changes of source
 * fade out from that pose. Clip layers run beside all this and are mixed over the graph.
 */
#include "packages/motion/MotionAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "packages/motion/BlendSpaceLayers.h"
#include "packages/motion/RootMotionApplicator.h"
#include "packages/motion/TrajectoryGenerator.h"

namespace Motion {

using namespace Engine;

namespace {

constexpr float LoopPositionBias = 8;  // Per second.
constexpr int FirstClipLayer = 2;

}  // namespace

void MotionAnimator::ClearAllTags() {
    RequiredTags.Clear();
    FavourTags.Clear();
}

void MotionAnimator::SwapDataSet(int index) {
    if (index < 0 || index >= std::ssize(DataSets)) return;
    dataSet = index;
    ForceExitEvent();
    EndLoopBlend();
    // Must follow ForceExitEvent, which leaves the old event's pose in heldPose.
    heldPose.Stop();
}

void MotionAnimator::ResetMotion() {
    velocity = {};
    turningInPlace = false;
}

void MotionAnimator::ForceBeginIdle() {
    ResetMotion();
    heldPose.Stop();
    PickStance();
}

void MotionAnimator::BeginEvent(Ref<EventDefinition> definition) {
    // Comes before the checks, so a call with no definition still ends the running event.
    ForceExitEvent();
    if (!definition || !IsActiveAndEnabled()) return;
    const EventClip* found = FindEventClip(definition->EventName);
    // A name that is not found still begins an event, with an empty EventClip.
    event.emplace(*definition, found ? *found : EventClip{});
    BeginFade(FadeIntoEvent);
}

void MotionAnimator::ForceExitEvent() {
    if (!event) return;
    // Locomotion goes on at the speed at which the clip lets go. With root motion off, Steer has
    // kept the velocity up to date during the event, so it is left alone.
    if (RootMotion != RootMotionMode::Off) velocity = Root()->DirectionToWorld(event->ExitVelocity());
    // Taken before the reset destroys the event, so that its last pose can still be shown when no
    // loop blend plays.
    heldPose = event->Head();
    event.reset();
    BeginFade(FadeBetweenLoops);
}

void MotionAnimator::SetDesiredContactPosition(Vec3 position) {
    if (event) event->MoveContact(position);
}

void MotionAnimator::SetDesiredContact(Vec3 position, float yaw) {
    if (!event) return;
    event->MoveContact(position);
    event->TurnContact(yaw);
}

// Starts at the current data set and wraps round: with three sets and index 1 current, the order
// is 1, 2, 0. Within a set the first clip whose tags all hold wins; failing that, the last one of
// that name is used, before any later set is tried. The result points into the set's own list, so
// it must not outlive a change to it.
const EventClip* MotionAnimator::FindEventClip(const std::string& eventName) const {
    for (std::size_t i = 0; i < DataSets.size(); ++i) {
        const EventClip* anyOfThatName = nullptr;
        for (const EventClip& candidate : DataSets[(dataSet + i) % DataSets.size()]->Events) {
            if (candidate.EventName != eventName) continue;
            if (HasTags(candidate.Tags)) return &candidate;
            anyOfThatName = &candidate;
        }
        if (anyOfThatName) return anyOfThatName;
    }
    return nullptr;
}

void MotionAnimator::BeginLoopBlend(const std::string& name, Vec2 position) {
    // Searches from the first set, whichever is current; an unknown name changes nothing.
    for (const Ref<MotionData>& data : DataSets) {
        const auto found = std::ranges::find(data->LoopBlends, name, &LoopBlend::Name);
        if (found == data->LoopBlends.end()) continue;
        loopPosition = loopGoal = position;
        loopHead.Play(found->Space, position);
        heldPose.Stop();
        // Under an event the blend only waits; the fade begins when the event ends.
        if (!event) BeginFade(FadeBetweenLoops);
        return;
    }
}

void MotionAnimator::EndLoopBlend() {
    if (!loopHead.IsPlaying()) return;
    loopHead.Stop();
    if (!event) BeginFade(FadeBetweenLoops);
}

bool MotionAnimator::HasLayer(int id) const {
    return id >= FirstClipLayer && id < FirstClipLayer + std::ssize(clipLayers);
}

int MotionAnimator::CreateLayerSlot() {
    clipLayers.emplace_back();
    return FirstClipLayer + static_cast<int>(clipLayers.size()) - 1;
}

void MotionAnimator::SetLayerClip(int id, Ref<AnimationClip> clip, Ref<BoneMask> mask, float weight) {
    // Ids start at 2, and lower ones are ignored. Missing slots up to the id are made: with none
    // yet, id 4 makes three.
    if (id < FirstClipLayer) return;
    while (!HasLayer(id)) CreateLayerSlot();
    MaskedLayer& layer = clipLayers[id - FirstClipLayer];
    layer.Head.Play(clip);
    layer.Mask = mask;
    layer.Weight = weight;
}

float MotionAnimator::LayerWeight(int id) const {
    return HasLayer(id) ? clipLayers[id - FirstClipLayer].Weight : 0;
}

void MotionAnimator::SetLayerWeight(int id, float weight) {
    if (HasLayer(id)) clipLayers[id - FirstClipLayer].Weight = weight;
}

void MotionAnimator::ResetLayerWeights() {
    for (MaskedLayer& layer : clipLayers) layer.Weight = 0;
    if (const auto blendLayers = GetComponent<BlendSpaceLayers>()) blendLayers->SetLayerWeight(0);
}

void MotionAnimator::SetControllerMask(Ref<BoneMask> mask) {
    Output()->GraphMask = mask;
}

void MotionAnimator::WhenAwake() {
    generator = GetComponent<TrajectoryGenerator>();
    applicator = GetComponent<RootMotionApplicator>();
    turnInPlace = GetComponent<TurnInPlace>();
}

void MotionAnimator::WhenDisabled() {
    ForceExitEvent();
    ResetMotion();
    // ForceExitEvent may have just set a held pose and begun a fade, so this clearing has to come
    // after it. Emptying basePose leaves no old pose to fade from when enabled again.
    heldPose.Stop();
    basePose.clear();
    fade.Cancel();
}

void MotionAnimator::AdvancePose() {
    const float seconds = Time::Delta();
    lastMotion = {};
    // AdvanceLoopBlend divides by the seconds, so a frame without time must stop here. The last
    // motion is already cleared, so readers see no movement.
    if (seconds <= 0) return;
    if (controllerRate > 0) {
        Output()->GraphWeight = Math::MoveTowards(Output()->GraphWeight, controllerGoal, controllerRate * seconds);
    }
    // The graph's weight above still eases during a pause; motion, fades and clip layers stand
    // still.
    if (Paused) return;

    const float yaw = Root()->Forward().Yaw();
    if (event) {
        lastMotion = AdvanceEvent(seconds, yaw);
    } else if (loopHead.IsPlaying()) {
        lastMotion = AdvanceLoopBlend(seconds, yaw);
    } else {
        lastMotion = AdvanceStance(seconds, yaw);
    }
    fade.Advance(seconds);
    ApplyRootMotion();
    AdvanceLayers(seconds);

    // Last, since a listener may begin another event.
    for (const ClipEvent& passed : std::exchange(passedEvents, {})) Output()->Send(passed);
}

void MotionAnimator::MixUnderGraph(Rig& rig, RigPose& pose) {
    // An event without a playing clip falls through, so the body shows what lies beneath it.
    if (event && event->Head().IsPlaying()) {
        event->Head().Mix(rig, pose);
    } else if (loopHead.IsPlaying()) {
        loopHead.Mix(rig, pose);
    } else if (heldPose.IsPlaying()) {
        heldPose.Mix(rig, pose);
    } else {
        if (!stance) PickStance();
        stanceHead.Mix(rig, pose);
    }
    fade.Mix(rig, pose);
    // Stored with the fade mixed in, so a change of source in mid-fade starts from the pose just
    // reached.
    basePose = pose;
}

void MotionAnimator::MixOverGraph(Rig& rig, RigPose& pose) {
    for (MaskedLayer& layer : clipLayers) layer.Mix(rig, pose);
}

void MotionAnimator::AfterPose() {
    // The extensions are looked up again only when the object's tree has changed.
    if (extensionsRevision != Object().TreeRevision()) {
        extensions = GetComponents<IMotionExtension>();
        extensionsRevision = Object().TreeRevision();
    }
    for (const Ref<IMotionExtension>& extension : extensions) {
        if (extension && extension->IsExtensionEnabled()) extension->PostUpdate();
    }
}

// A tag may stand in any of the three lists. An empty list of tags always fits, so in a data set
// an untagged stance hides those after it.
bool MotionAnimator::HasTags(const TagList& tags) const {
    return std::ranges::all_of(tags, [this](const std::string& tag) {
        return RequiredTags.Has(tag) || FavourTags.Has(tag) || IdleTraits.Has(tag);
    });
}

Ref<SceneObject> MotionAnimator::Root() {
    return applicator ? applicator->Root() : Ref<SceneObject>(Object());
}

void MotionAnimator::BeginFade(float seconds) {
    fade.Begin(basePose, seconds);
}

void MotionAnimator::FadeController(float weight, float seconds) {
    controllerGoal = weight;
    // The rate is for a full swing from 0 to 1: with 2 seconds given, going from 0.5 to 1 takes
    // one second. Without a fade time the next advance jumps to the goal.
    controllerRate = seconds > 0 ? 1 / seconds : Math::Largest;
}

Engine::RootMotion MotionAnimator::AdvanceEvent(float seconds, float yaw) {
    if (event->CanBeLeft() && HasMovementInput()) {
        ForceExitEvent();
        return AdvanceStance(seconds, yaw);
    }
    Engine::RootMotion motion = event->Advance(seconds, Root()->Position(), yaw, passedEvents);
    if (RootMotion == RootMotionMode::Off) {
        // The game moves the character, as in a jump; keep up with the stick for the moment that it hands back.
        Steer(seconds, yaw);
    } else if (event->IsSteerable()) {
        motion.Yaw += TurnTowardsGoal(seconds, yaw);
    }
    if (event->IsOver()) ForceExitEvent();
    return motion;
}

Engine::RootMotion MotionAnimator::AdvanceLoopBlend(float seconds, float yaw) {
    loopPosition = Vec2::Lerp(loopPosition, loopGoal, TrajectoryGenerator::Closing(LoopPositionBias, seconds));
    loopHead.SetPosition(loopPosition);
    const Engine::RootMotion motion = loopHead.Advance(seconds, passedEvents).Facing(yaw);
    // Keeps the velocity in step with the clips: 0.05 metres in 0.02 seconds gives 2.5 metres per
    // second.
    velocity = motion.Move / seconds;
    return motion;
}

void MotionAnimator::PickStance() {
    if (DataSets.empty()) return;
    const std::vector<Stance>& stances = DataSets.at(dataSet)->Stances;
    const auto found = std::ranges::find_if(stances, [this](const Stance& entry) { return HasTags(entry.Tags); });
    if (found == stances.end() || found->Gaits == stance) return;
    stance = found->Gaits;
    // The new gaits start at the phase that the old ones had reached, so a step that is 0.4
    // through stays there.
    stanceHead.Play(stance, {}, stanceHead.NormalizedTime());
    if (!event && !loopHead.IsPlaying()) BeginFade(FadeBetweenLoops);
}

void MotionAnimator::ApplyRootMotion() {
    if (RootMotion == RootMotionMode::Applicator && applicator) {
        // Without an applicator, this mode falls back to moving the root directly.
        applicator->Apply(lastMotion.Move, lastMotion.Yaw);
    } else if (RootMotion != RootMotionMode::Off) {
        MoveDirectly(*Root(), lastMotion.Move, lastMotion.Yaw);
    }
}

void MotionAnimator::AdvanceLayers(float seconds) {
    // Goes by index, since advancing a layer sends clip events, and a listener that adds a slot
    // could invalidate iterators.
    for (std::size_t i = 0; i < clipLayers.size(); ++i) clipLayers[i].Advance(seconds, *Output());
}

}  // namespace Motion
