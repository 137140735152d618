/*
 * Builds a graph's layers, states and transitions through calls that return what they made, so
 * that settings can be chained, and keeps the table of clips that stand in for others. Transitions
 * refer to states by index within their layer, so the states must be added first and keep their
 * order afterwards. States and layers sit in deques, where a returned reference outlives later
 * additions; a transition's reference lasts only until the layer gets another one.
 */
#include "engine/animation/AnimationGraph.h"

#include <stdexcept>

namespace Engine {
namespace {

int RequireState(const GraphLayer& layer, const std::string& name) {
    const int index = layer.IndexOf(name);
    if (index < 0) throw std::invalid_argument("The animation graph has no state named " + name);
    return index;
}

}  // namespace

GraphState& GraphState::AtSpeed(float speed) {
    Speed = speed;
    return *this;
}

GraphState& GraphState::SpeedFrom(NameId parameter) {
    SpeedParameter = parameter;
    return *this;
}

GraphState& GraphState::InGroup(std::string group) {
    Group = std::move(group);
    return *this;
}

GraphTransition& GraphTransition::AtEnd(float normalizedTime) {
    ExitTime = normalizedTime;
    return *this;
}

GraphTransition& GraphTransition::Over(float seconds) {
    FadeTime = seconds;
    return *this;
}

GraphTransition& GraphTransition::Require(NameId parameter, Test test, float value) {
    Conditions.push_back({parameter, test, value});
    return *this;
}

GraphState& GraphLayer::State(std::string name, Ref<AnimationClip> clip) {
    GraphState& state = States.emplace_back();
    state.Name = std::move(name);
    state.Clip = clip;
    return state;
}

GraphState& GraphLayer::Blend(std::string name, Ref<BlendSpace> space, NameId x, NameId y) {
    GraphState& state = State(std::move(name));
    state.Space = space;
    state.BlendX = x;
    state.BlendY = y;
    return state;
}

GraphTransition& GraphLayer::Go(const std::string& from, const std::string& to) {
    // Both names are looked up before anything is added, so an unknown one throws and leaves no
    // half-made transition behind.
    const int source = RequireState(*this, from);
    GraphTransition& transition = GoFromAny(to);
    transition.From = source;
    return transition;
}

GraphTransition& GraphLayer::GoFromAny(const std::string& to) {
    const int target = RequireState(*this, to);
    GraphTransition& transition = Transitions.emplace_back();
    transition.To = target;
    return transition;
}

int GraphLayer::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(States, state, &GraphState::Name);
    return found == States.end() ? -1 : static_cast<int>(found - States.begin());
}

GraphState* AnimationGraph::FindState(std::string_view name) {
    for (GraphLayer& layer : Layers) {
        // When several layers have a state of this name, the first of them wins.
        if (const int index = layer.IndexOf(name); index >= 0) return &layer.States[index];
    }
    return nullptr;
}

GraphLayer& AnimationGraph::AddLayer(Ref<BoneMask> mask) {
    GraphLayer& layer = Layers.emplace_back();
    layer.Mask = mask;
    return layer;
}

Ref<AnimationGraph> AnimationGraph::Playing(Ref<AnimationClip> clip) {
    const Ref<AnimationGraph> graph = MakeAsset<AnimationGraph>(clip->AssetName());
    graph->AddLayer().State(clip->AssetName(), clip);
    return graph;
}

Ref<AnimationGraph> AnimationGraph::MakeOverride() const {
    return CopyAsset(Ref<AnimationGraph>(this));
}

void AnimationGraph::ReplaceClip(const std::string& original, Ref<AnimationClip> clip) {
    // Dropping the old entry first keeps at most one per name, and lets a null clip undo a
    // replacement.
    std::erase_if(replacements, [&](const Replacement& entry) { return entry.Original == original; });
    if (clip) replacements.push_back({original, clip});
}

// Looks one step deep: with Walk replaced by Run and Run by Sprint, Walk resolves to Run. Null
// stays null.
Ref<AnimationClip> AnimationGraph::Resolve(Ref<AnimationClip> clip) const {
    if (!clip) return clip;
    const auto found = std::ranges::find(replacements, clip->AssetName(), &Replacement::Original);
    return found == replacements.end() ? clip : found->Clip;
}

std::vector<Ref<AnimationClip>> AnimationGraph::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    const auto add = [&](const Ref<AnimationClip>& clip) {
        if (clip && std::ranges::find(clips, clip) == clips.end()) clips.push_back(clip);
    };
    for (const GraphLayer& layer : Layers) {
        for (const GraphState& state : layer.States) {
            // Replacement comes before the duplicate check, so two states that resolve to the same
            // clip give one entry. The clips of a blend space are listed unreplaced.
            add(Resolve(state.Clip));
            if (!state.Space) continue;
            for (const BlendSpace::Point& point : state.Space->Points) add(point.Clip);
        }
    }
    return clips;
}

}  // namespace Engine
