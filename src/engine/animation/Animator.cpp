/*
 * Drives the woken animators through RunAll and RunFrame in the Animate phase. A frame advances
 * the pose sources and then the graph, writes the blended pose, delivers root motion and notifies
 * the player, and last corrects the fresh bones with IK. The `shown` pose links the steps: the
 * graph advances with the last one, WritePose replaces it, and an empty one forces posing whatever
 * the culling mode.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/BoneSolving.h"
#include "engine/animation/PoseSource.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

constexpr float HalfTurn = 180;

/// Every animator that has woken, in that order.
std::vector<Ref<Animator>> wokenAnimators;

void SendTo(SceneObject& object, const ClipEvent& event) {
    if (!object.Listens(Hook::WhenClipEvent)) return;
    for (const Ref<Component>& listener : object.GetComponents<Component>()) {
        if (!listener) continue;
        Shielded(listener.Get(), "a clip event", [&] { listener->WhenClipEvent(event.Method, event.Text); });
    }
}

void TurnHead(SceneObject& chest, SceneObject& head, const IkGoals& goals) {
    // The clamp weight becomes an angle: 0 gives 180 degrees, 0.5 gives 90 and 1 gives 0.
    const float limit = HalfTurn * (1 - goals.LookClampWeight);
    const auto turn = [&](SceneObject& bone, float share) {
        SwingBone(bone, head.Forward(), goals.LookPosition - head.Position(), goals.LookWeight * share, limit);
    };
    // The chest goes first because it carries the head along; the second call measures the head's
    // direction afresh and turns only what is left.
    turn(chest, goals.LookBodyWeight);
    turn(head, goals.LookHeadWeight);
}

}  // namespace

void Animator::SetGraph(Ref<AnimationGraph> value) {
    if (value != Graph()) player.SetGraph(value, shown);
}

void Animator::SetAvatar(Ref<Engine::Avatar> value) {
    avatar = value;
    humanBones = {};
    if (rig) rig->Rebind();
}

Ref<SceneObject> Animator::Bone(HumanBone bone) {
    if (!avatar || bone == HumanBone::Count) return nullptr;
    const auto index = static_cast<std::size_t>(bone);
    Ref<SceneObject>& found = humanBones.at(index);
    // Only a bone that was found stays cached; a missing one is searched for again on the next
    // call.
    if (!found && !avatar->BoneNames[index].empty()) found = Object().FindDescendant(avatar->BoneNames[index]);
    return found;
}

void Animator::SetFloat(NameId name, float value, float dampTime, float deltaTime) {
    // Exponential decay, so the result does not depend on how the time is cut into frames. With
    // both times at 0.1 s the share is about 0.63, which takes 0 to 6.3 on the way to 10.
    const float share = dampTime > 0 ? 1 - std::exp(-deltaTime / dampTime) : 1;
    SetFloat(name, Math::Lerp(GetFloat(name), value, share));
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    player.Play(state, layer, normalizedTime);
}

// Neither `Speed` nor culling applies here, and root motion is worked out but not delivered.
void Animator::Update(float seconds) {
    AdvanceGraph(seconds);
    WritePose();
    player.Notify(*this);
}

void Animator::Rebind() {
    // Setting the same avatar again is what empties the bone cache and rebinds the rig.
    SetAvatar(avatar);
    player.Restart();
    shown.clear();
}

Vec3 Animator::DeltaPosition() const {
    return Object().DirectionToWorld(rootMotion.Move) * Object().WorldScale().y;
}

Quat Animator::RootRotation() const {
    return Object().Rotation() * Quat::FromYaw(rootMotion.Yaw);
}

void Animator::ApplyBuiltInRootMotion() {
    if (rootMotion.Move == Vec3::Zero && rootMotion.Yaw == 0) return;
    // Both arguments are computed before the pose changes, so the move follows the facing from
    // before this frame's turn. Normalising keeps rounding errors from building up over many
    // frames.
    Object().SetPose(Object().Position() + DeltaPosition(), RootRotation().Normalized());
}

bool Animator::HasPosedThisFrame() const {
    return posedFrame == Time::FrameCount();
}

void Animator::Send(const ClipEvent& event) {
    // Taken before the object's own listeners run, since one of them may re-parent it.
    const Ref<SceneObject> parent = Object().Parent();
    SendTo(Object(), event);
    if (parent) SendTo(*parent, event);
}

void Animator::WhenAwake() {
    // The static makes the first animator to wake register RunAll, once for all of them.
    [[maybe_unused]] static const bool joined = (Frame::Join(Phase::Animate, &RunAll), true);
    wokenAnimators.push_back(this);
}

void Animator::WhenDisabled() {
    shown.clear();
    // If the component is still enabled, it was the object that went inactive. Switching off the
    // component alone keeps parameters and states.
    const bool objectWasDeactivated = IsEnabled();
    if (objectWasDeactivated) player.Restart();
}

void Animator::RunAll() {
    std::erase(wokenAnimators, nullptr);
    // By index: game code that an animator calls may wake more of them.
    for (std::size_t i = 0; i < wokenAnimators.size(); ++i) {
        Animator* animator = wokenAnimators[i].Get();
        // A disabled animator on an active object passes too, because its pose sources advance
        // even then.
        if (animator && animator->Object().IsActiveInScene()) {
            Shielded(animator, "animation", [animator] { animator->RunFrame(); });
        }
    }
}

template <class Call>
void Animator::ForEachSource(Call call) {
    for (std::size_t i = 0; i < sources.size(); ++i) {
        PoseSource* source = sources[i].Get();
        if (source && source->IsActiveAndEnabled()) call(*source);
    }
}

void Animator::RunFrame() {
    ForEachSource([](PoseSource& source) { source.AdvancePose(); });
    if (!IsActiveAndEnabled()) return;

    AdvanceGraph((UnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * Speed);
    // IsSeen comes last, so its renderer search is skipped when the pose is needed anyway.
    const bool poses = Culling == CullingMode::AlwaysAnimate || shown.empty() || IsSeen();
    if (poses) WritePose();
    DeliverRootMotion();
    player.Notify(*this);

    // Checked again because root motion and event listeners may have switched this animator off.
    // Without a fresh pose, corrections would pile up on the earlier ones.
    if (poses && IsActiveAndEnabled()) {
        ForEachSource([](PoseSource& source) { source.AfterPose(); });
        RunIkPass();
    }
}

void Animator::AdvanceGraph(float seconds) {
    rootMotion = player.Advance(seconds, shown);
}

void Animator::DeliverRootMotion() {
    if (Object().Listens(Hook::WhenRootMotion)) {
        Object().Send(Hook::WhenRootMotion, [](Component& listener) { listener.WhenRootMotion(); });
    } else if (ApplyRootMotion) {
        ApplyBuiltInRootMotion();
    }
}

void Animator::WritePose() {
    if (!HasGraph() && sources.empty()) return;
    if (!rig) rig.emplace(Object());
    rig->FindMissingBones();

    // Starting from rest each time returns bones that nothing animates to their rest pose.
    shown = rig->RestPose();
    ForEachSource([this](PoseSource& source) { source.MixUnderGraph(*rig, shown); });
    if (GraphWeight >= 1 && !GraphMask) {
        player.Mix(*rig, shown);
    } else if (GraphWeight > 0) {
        // A partial or masked graph is mixed into a copy, so that the sources' pose survives to be
        // blended with it. At weight 0 the graph is not mixed at all, though it still advances.
        scratch = shown;
        player.Mix(*rig, scratch);
        rig->Mix(shown, scratch, GraphWeight, GraphMask);
    }
    ForEachSource([this](PoseSource& source) { source.MixOverGraph(*rig, shown); });

    rig->Write(shown);
    posedFrame = Time::FrameCount();
}

void Animator::RunIkPass() {
    if (!Object().Listens(Hook::WhenIkPass) || !HasPosedThisFrame()) return;
    ikGoals = {};
    Object().Send(Hook::WhenIkPass, [](Component& listener) { listener.WhenIkPass(0); });

    const Ref<SceneObject> chest = Bone(HumanBone::Chest);
    const Ref<SceneObject> head = Bone(HumanBone::Head);
    if (ikGoals.LookWeight > 0 && chest && head) TurnHead(*chest, *head, ikGoals);

    // The hand follows the look, since turning the chest moves the arm and would pull the hand off
    // its goal.
    const Ref<SceneObject> hand = Bone(HumanBone::LeftHand);
    if (!hand) return;
    if (ikGoals.LeftHandPositionWeight > 0) {
        ReachWithLimb(*hand, ikGoals.LeftHandPosition, ikGoals.LeftHandPositionWeight, ikGoals.LeftElbowHint,
                      ikGoals.LeftElbowHintWeight);
    }
    // Rotation comes after the reach, which swings the arm and turns the hand with it.
    if (ikGoals.LeftHandRotationWeight > 0) {
        hand->SetRotation(Quat::Slerp(hand->Rotation(), ikGoals.LeftHandRotation, ikGoals.LeftHandRotationWeight));
    }
}

bool Animator::IsSeen() {
    if (renderersRevision != Object().TreeRevision()) {
        renderers = GetComponentsInChildren<Renderer>();
        renderersRevision = Object().TreeRevision();
    }
    // A model without renderers counts as seen, so its bones still move.
    return renderers.empty() || std::ranges::any_of(renderers, [](const Ref<Renderer>& renderer) {
               return renderer && renderer->IsVisible();
           });
}

void Animator::Attach(Ref<PoseSource> source) {
    // Attaching a known source again moves it to the end of its level instead of doubling it. Into
    // levels 0, 1, 1, 2 a new 1 goes just before the 2.
    std::erase_if(sources, [&](const Ref<PoseSource>& known) { return !known || known == source; });
    const auto higher =
        std::ranges::find_if(sources, [&](const auto& known) { return known->Level() > source->Level(); });
    sources.insert(higher, source);
}

}  // namespace Engine
