#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Playhead.h"

namespace Engine {

/// One animator's run of a graph: its parameters, the state of each layer, and its own state behaviours.
class GraphPlayer {
public:
    GraphPlayer() = default;
    /// A copy has the same graph and parameters, and starts from the first states with behaviours of its own.
    GraphPlayer(const GraphPlayer& original) : graph(original.graph), parameters(original.parameters) {}
    GraphPlayer& operator=(const GraphPlayer&) = delete;

    Ref<AnimationGraph> Graph() const { return graph; }
    /// The new graph fades in from the pose `shown`.
    void SetGraph(Ref<AnimationGraph> value, const RigPose& shown);
    void Restart();

    float Get(NameId name) const;
    void Set(NameId name, float value);

    void Play(const std::string& state, int layer, float normalizedTime);
    StateInfo State(int layer) const;

    /// Takes open transitions, moves time on and gives the root motion. What game code must hear is kept for
    /// `Notify`, since that code may restart or replace the graph.
    RootMotion Advance(float seconds, const RigPose& shown);
    void Notify(Animator& animator);
    void Mix(Rig& rig, RigPose& pose);

private:
    struct Behaviour {
        int State = -1;  ///< -1 for one on a group.
        std::string_view Group;
        std::shared_ptr<StateBehaviour> Instance;
    };
    struct Layer {
        const GraphLayer* Source = nullptr;
        int Index = 0;
        const GraphState* State = nullptr;
        int StateIndex = -1;
        Playhead Head;
        PoseFade Fade;
        RootMotion Pace;     ///< Per second.
        RootMotion OldPace;  ///< Of the state that is fading out.
        bool JustEntered = false;
        std::vector<Behaviour> Behaviours;
    };
    struct Notice {
        enum class Kind { GroupEnters, StateEnters, InState };

        Kind What;
        std::shared_ptr<StateBehaviour> Behaviour;
        StateInfo State;
    };

    void Prepare();
    void Enter(Layer& layer, int state, float normalizedTime);
    void TakeTransition(Layer& layer, const RigPose& shown);
    bool IsOpen(const GraphTransition& transition, const Layer& layer) const;
    RootMotion AdvanceLayer(Layer& layer, float seconds);
    float SpeedOf(const GraphState& state) const;
    Vec2 BlendPosition(const GraphState& state) const;
    static StateInfo InfoOf(const Layer& layer);

    Ref<AnimationGraph> graph;
    std::vector<AnimationGraph::Parameter> parameters;
    std::vector<Layer> layers;
    PoseFade graphChange;
    std::vector<Notice> notices;
    std::vector<ClipEvent> events;
};

}  // namespace Engine
