#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/BlendSpace.h"
#include "engine/animation/BoneMask.h"
#include "engine/animation/StateBehaviour.h"

namespace Engine {

using BehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

/// One state of a graph layer. With neither clip nor blend space it lets the layers below show, and lasts 1 s.
struct GraphState {
    std::string Name;
    std::string Group;
    Ref<AnimationClip> Clip;
    Ref<BlendSpace> Space;
    NameId BlendX;
    NameId BlendY;
    float Speed = 1;
    NameId SpeedParameter;  ///< Multiplies `Speed`. A state entered at a negative speed starts from its end.
    std::vector<BehaviourFactory> Behaviours;

    GraphState& AtSpeed(float speed);
    GraphState& SpeedFrom(NameId parameter);
    GraphState& InGroup(std::string group);

    /// Adds a `T`, constructed from `arguments` for each animator.
    template <class T, class... Arguments>
    GraphState& With(Arguments... arguments) {
        Behaviours.push_back([=] { return std::make_unique<T>(arguments...); });
        return *this;
    }
};

/// A way from one state to another, taken when all its conditions hold.
struct GraphTransition {
    enum class Test { Above, Below, Equal, NotEqual, Trigger };
    struct Condition {
        NameId Parameter;
        Test Kind = Test::Trigger;
        float Value = 0;
    };

    int From = -1;  ///< -1: any state but `To`.
    int To = 0;
    std::vector<Condition> Conditions;
    std::optional<float> ExitTime;  ///< The normalised time that the state must have reached.
    float FadeTime = 0.15f;         ///< Seconds.

    /// Taking the transition uses the trigger up.
    GraphTransition& On(NameId trigger) { return Require(trigger, Test::Trigger, 0); }
    GraphTransition& If(NameId flag) { return Require(flag, Test::NotEqual, 0); }
    GraphTransition& Unless(NameId flag) { return Require(flag, Test::Equal, 0); }
    GraphTransition& IfEqual(NameId number, int value) { return Require(number, Test::Equal, float(value)); }
    GraphTransition& IfAbove(NameId number, float value) { return Require(number, Test::Above, value); }
    GraphTransition& IfBelow(NameId number, float value) { return Require(number, Test::Below, value); }
    GraphTransition& AtEnd(float normalizedTime = 1);
    GraphTransition& Over(float seconds);

private:
    GraphTransition& Require(NameId parameter, Test test, float value);
};

/// A state machine. It starts in its first state, and takes the first transition that is open, one a frame.
struct GraphLayer {
    struct GroupBehaviour {
        std::string Group;
        BehaviourFactory Make;
    };

    Ref<BoneMask> Mask;
    std::deque<GraphState> States;
    std::vector<GraphTransition> Transitions;
    std::vector<GroupBehaviour> GroupBehaviours;

    GraphState& State(std::string name, Ref<AnimationClip> clip = {});
    GraphState& Blend(std::string name, Ref<BlendSpace> space, NameId x, NameId y = {});
    /// Both states must have been added.
    GraphTransition& Go(const std::string& from, const std::string& to);
    GraphTransition& GoFromAny(const std::string& to);

    template <class T>
    void AddGroupBehaviour(std::string group) {
        GroupBehaviours.push_back({std::move(group), [] { return std::make_unique<T>(); }});
    }

    /// -1 when there is no such state.
    int IndexOf(std::string_view state) const;
};

/// What an animator plays: layers of states, each laid over the ones before it. Root motion comes from the first.
/// Parameters need no declaration; one that was never set reads as its default, or 0.
///
///     const auto calm = MakeAsset<AnimationGraph>("Calm");
///     GraphLayer& body = calm->AddLayer();
///     body.State("Idle", stand);
///     body.State("Walk", walk);
///     body.State("Hit", flinch).With<PlaySoundOnAnimation>(grunt);
///     body.GoFromAny("Hit").On("Hit");
///     body.Go("Idle", "Walk").If("Walk");
///     body.Go("Walk", "Idle").Unless("Walk").Over(0.3f);
///     body.Go("Hit", "Idle").AtEnd();
class AnimationGraph : public Asset {
public:
    struct Parameter {
        NameId Id;
        float Value = 0;
    };

    std::deque<GraphLayer> Layers;
    std::vector<Parameter> Defaults;

    GraphLayer& AddLayer(Ref<BoneMask> mask = {});
    /// For adding behaviours to a graph that was made elsewhere; null when no layer has the state.
    GraphState* FindState(std::string_view name);

    /// A graph of one state, named like its clip.
    static Ref<AnimationGraph> Playing(Ref<AnimationClip> clip);
    /// A copy whose clips can be replaced without touching the other users of this graph.
    Ref<AnimationGraph> MakeOverride() const;
    /// From now on `clip` plays in every state that is entered whose own clip is named `original`.
    void ReplaceClip(const std::string& original, Ref<AnimationClip> clip);
    /// What plays in place of `clip`: its replacement, or itself.
    Ref<AnimationClip> Resolve(Ref<AnimationClip> clip) const;

    /// Every clip of every state, once.
    std::vector<Ref<AnimationClip>> Clips() const;

private:
    struct Replacement {
        std::string Original;
        Ref<AnimationClip> Clip;
    };

    std::vector<Replacement> replacements;
};

}  // namespace Engine
