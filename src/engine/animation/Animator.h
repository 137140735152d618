#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/animation/Avatar.h"
#include "engine/animation/GraphPlayer.h"
#include "engine/core/Component.h"

namespace Engine {

class PoseSource;

/// What a component's `WhenIkPass` asks of a humanoid pose, in world space. It is cleared before every pass.
struct IkGoals {
    Vec3 LeftHandPosition;
    float LeftHandPositionWeight = 0;
    Quat LeftHandRotation;
    float LeftHandRotationWeight = 0;
    Vec3 LeftElbowHint;
    float LeftElbowHintWeight = 0;

    Vec3 LookPosition;
    float LookWeight = 0;
    float LookBodyWeight = 0;
    float LookHeadWeight = 1;
    float LookClampWeight = 0.5f;  ///< 0 lets the head turn all the way round; 1 holds it still.
};

/// Plays an animation graph on the objects below its own. While disabled it leaves them alone.
/// Deactivating the object forgets its parameters and states.
///
/// A component on the same object that overrides `WhenRootMotion` takes the root motion over, whatever
/// `ApplyRootMotion` says: it reads `DeltaPosition`, calls `ApplyBuiltInRootMotion`, or does nothing and so drops it.
class Animator : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;

    enum class CullingMode {
        AlwaysAnimate,
        WhenSeen,  ///< No bone is posed while no camera sees a renderer below. States, events and root motion go on.
    };

    bool ApplyRootMotion = false;
    bool UnscaledTime = false;  ///< For UI, which moves while the game is paused.
    CullingMode Culling = CullingMode::AlwaysAnimate;
    float Speed = 1;
    /// How much of the graph shows over the pose sources under it, and where.
    float GraphWeight = 1;
    Ref<BoneMask> GraphMask;

    static constexpr int StringToHash(std::string_view name) { return NameId::HashOf(name); }

    Ref<AnimationGraph> Graph() const { return player.Graph(); }
    /// Another graph, or none, starts afresh with default parameters.
    void SetGraph(Ref<AnimationGraph> value);
    bool HasGraph() const { return static_cast<bool>(Graph()); }
    /// Whether it is awake on an active object, and so keeps what it is told.
    bool IsInitialized() const { return HasWoken() && Object().IsActiveInScene(); }

    Ref<Engine::Avatar> Avatar() const { return avatar; }
    void SetAvatar(Ref<Engine::Avatar> value);
    /// Empty when the avatar or the model lacks it. Works on inactive objects and templates.
    Ref<SceneObject> Bone(HumanBone bone);

    void SetBool(NameId name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInteger(NameId name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(NameId name, float value) { player.Set(name, value); }
    /// Moves the parameter towards `value`, most of the way in `dampTime` seconds.
    void SetFloat(NameId name, float value, float dampTime, float deltaTime);
    /// Stays set until a transition uses it.
    void SetTrigger(NameId name) { SetBool(name, true); }
    bool GetBool(NameId name) const { return GetFloat(name) != 0; }
    int GetInteger(NameId name) const { return Math::RoundToInt(GetFloat(name)); }
    float GetFloat(NameId name) const { return player.Get(name); }

    /// Jumps to a state without a fade. An unknown name does nothing.
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    /// A transition makes its target the current state at once.
    StateInfo CurrentState(int layer = 0) const { return player.State(layer); }
    /// Advances the graph by `seconds` now and poses the bones, also while disabled.
    void Update(float seconds);
    /// Finds the bones again after re-parenting, and returns to the first states and default parameters.
    void Rebind();

    /// This frame's root motion, in world space.
    Vec3 DeltaPosition() const;
    /// The rotation that the object has once this frame's root motion is applied.
    Quat RootRotation() const;
    void ApplyBuiltInRootMotion();

    IkGoals& Ik() { return ikGoals; }
    /// Whether the bones were written in this frame, so that a correction of them will not pile on an earlier one.
    bool HasPosedThisFrame() const;

    /// For pose sources: the pose last written (empty before the first), and the delivery of their clips' events.
    const RigPose& ShownPose() const { return shown; }
    void Send(const ClipEvent& event);

    void WhenAwake() override;
    void WhenDisabled() override;

private:
    friend class PoseSource;

    static void RunAll();
    void RunFrame();
    void AdvanceGraph(float seconds);
    void DeliverRootMotion();
    void WritePose();
    void RunIkPass();
    bool IsSeen();
    void Attach(Ref<PoseSource> source);
    template <class Call>
    void ForEachSource(Call call);

    GraphPlayer player;
    std::vector<Ref<PoseSource>> sources;  ///< By level.
    RootMotion rootMotion;

    Ref<Engine::Avatar> avatar;
    std::array<Ref<SceneObject>, HumanBoneCount> humanBones;
    IkGoals ikGoals;

    std::optional<Rig> rig;
    RigPose shown;
    RigPose scratch;
    int posedFrame = -1;

    std::vector<Ref<Renderer>> renderers;
    std::optional<std::uint32_t> renderersRevision;
};

}  // namespace Engine
