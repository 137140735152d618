/*
 * Runs an animation graph layer by layer: it picks states, moves their playheads and fades between
 * them. Advance takes at most one transition per layer, moves time on and queues notices and clip
 * events. Notify hands these to game code afterwards, and Mix lays the layers over the pose in
 * order. The layers share one set of parameters, so a trigger spent by one is gone for those after
 * it. Layers point into the graph and are built by Prepare, at the first Play or Advance after a
 * graph is set.
 */
#include "engine/animation/GraphPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr float GraphChangeFade = 0.2f;  // Seconds.

bool Holds(const GraphTransition::Condition& condition, float value) {
    switch (condition.Kind) {
        case GraphTransition::Test::Above:
            return value > condition.Value;
        case GraphTransition::Test::Below:
            return value < condition.Value;
        case GraphTransition::Test::Equal:
            return value == condition.Value;
        // A trigger holds while its value differs from the condition's. TakeTransition puts it
        // back to 0.
        case GraphTransition::Test::NotEqual:
        case GraphTransition::Test::Trigger:
            return value != condition.Value;
    }
    return false;
}

}  // namespace

// The layers go first because they point into the old graph. The fade must begin after Restart,
// which would cancel it. Parameters set before this call are lost.
void GraphPlayer::SetGraph(Ref<AnimationGraph> value, const RigPose& shown) {
    graph = value;
    layers.clear();
    Restart();
    graphChange.Begin(shown, GraphChangeFade);
}

// Layers and their behaviour instances are kept. Without a state, a layer enters its first one at
// the next Advance.
void GraphPlayer::Restart() {
    parameters.clear();
    notices.clear();
    events.clear();
    graphChange.Cancel();
    for (Layer& layer : layers) {
        layer.State = nullptr;
        layer.Head.Stop();
        layer.Fade.Cancel();
    }
}

// A value that was set wins over the graph's default, and a name found in neither reads as 0.
float GraphPlayer::Get(NameId name) const {
    const auto set = std::ranges::find(parameters, name, &AnimationGraph::Parameter::Id);
    if (set != parameters.end()) return set->Value;
    if (!graph) return 0;
    const auto preset = std::ranges::find(graph->Defaults, name, &AnimationGraph::Parameter::Id);
    return preset != graph->Defaults.end() ? preset->Value : 0;
}

void GraphPlayer::Set(NameId name, float value) {
    // One division by zero in game code would otherwise ruin the state's time for good.
    if (!std::isfinite(value)) return;
    const auto set = std::ranges::find(parameters, name, &AnimationGraph::Parameter::Id);
    if (set != parameters.end()) {
        set->Value = value;
    } else {
        parameters.push_back({name, value});
    }
}

// Cuts straight to the state, ending fades that would still show the old pose. Preparing first
// lets it work before the first Advance. An unknown state or layer changes nothing.
void GraphPlayer::Play(const std::string& state, int layerIndex, float normalizedTime) {
    Prepare();
    if (layerIndex < 0 || layerIndex >= std::ssize(layers)) return;
    Layer& layer = layers[layerIndex];
    const int index = layer.Source->IndexOf(state);
    if (index < 0) return;
    layer.Fade.Cancel();
    graphChange.Cancel();
    Enter(layer, index, normalizedTime);
}

StateInfo GraphPlayer::State(int layer) const {
    if (!graph || layer < 0 || layer >= std::ssize(graph->Layers)) return {};
    // A layer that has not been advanced yet has no state, so the one it would start in is
    // reported, with zero time and duration.
    if (layer < std::ssize(layers) && layers[layer].State) return InfoOf(layers[layer]);
    const auto& states = graph->Layers[layer].States;
    return {states.empty() ? std::string_view() : states.front().Name, 0, 0, layer};
}

RootMotion GraphPlayer::Advance(float seconds, const RigPose& shown) {
    Prepare();
    graphChange.Advance(seconds);
    RootMotion motion;
    for (Layer& layer : layers) {
        if (layer.Source->States.empty()) continue;
        if (!layer.State) Enter(layer, 0, 0);
        // While no time passes, no transition is taken and no trigger is spent.
        if (seconds > 0) TakeTransition(layer, shown);
        const RootMotion own = AdvanceLayer(layer, seconds);
        // Root motion comes from the first layer alone; the others only add to the pose.
        if (layer.Index == 0) motion = own;
    }
    return motion;
}

// Both lists are walked by index, because a listener that restarts the graph empties them.
void GraphPlayer::Notify(Animator& animator) {
    for (std::size_t i = 0; i < notices.size(); ++i) {
        // The copy keeps the behaviour alive should its own call clear the layers and this list.
        // Notices added during a call are still reached, as the size is read anew on each turn.
        const Notice notice = notices[i];
        Shielded(&animator, "a state behaviour", [&] {
            switch (notice.What) {
                case Notice::Kind::GroupEnters:
                    return notice.Behaviour->WhenGroupEnters(animator);
                case Notice::Kind::StateEnters:
                    return notice.Behaviour->WhenStateEnters(animator, notice.State);
                case Notice::Kind::InState:
                    return notice.Behaviour->WhileInState(animator, notice.State);
            }
        });
    }
    // Cleared before the events are sent, so a state entered by an event's listener keeps its
    // notices for the next Notify.
    notices.clear();
    for (std::size_t i = 0; i < events.size(); ++i) animator.Send(ClipEvent(events[i]));
    events.clear();
}

void GraphPlayer::Mix(Rig& rig, RigPose& pose) {
    if (!graph) return;
    for (Layer& layer : layers) {
        layer.Head.Mix(rig, pose, 1, layer.Source->Mask);
        // The fading pose covers the whole rig, so the layer's mask must limit it too, or it would
        // spill onto bones that belong to other layers.
        layer.Fade.Mix(rig, pose, layer.Source->Mask);
    }
    // Comes last and without a mask, because the old graph's pose has to cover the result of all
    // layers.
    graphChange.Mix(rig, pose);
}

void GraphPlayer::Prepare() {
    if (!graph) {
        layers.clear();
        return;
    }
    while (layers.size() < graph->Layers.size()) {
        const int index = static_cast<int>(layers.size());
        Layer& layer = layers.emplace_back();
        layer.Source = &graph->Layers[index];
        layer.Index = index;
        // Group behaviours are stored ahead of those on states, which makes Enter queue
        // GroupEnters before StateEnters. Their state of -1 matches no index.
        for (const GraphLayer::GroupBehaviour& entry : layer.Source->GroupBehaviours) {
            layer.Behaviours.push_back({-1, entry.Group, entry.Make()});
        }
        for (int state = 0; state < std::ssize(layer.Source->States); ++state) {
            for (const BehaviourFactory& make : layer.Source->States[state].Behaviours) {
                layer.Behaviours.push_back({state, {}, make()});
            }
        }
    }
}

void GraphPlayer::Enter(Layer& layer, int index, float normalizedTime) {
    const GraphState& state = layer.Source->States[index];
    // Must be worked out before layer.State is replaced. Moving between two states of the same
    // group does not enter it again.
    const bool entersGroup = !state.Group.empty() && (!layer.State || layer.State->Group != state.Group);
    layer.State = &state;
    layer.StateIndex = index;
    layer.JustEntered = true;
    if (state.Space) {
        layer.Head.Play(state.Space, BlendPosition(state), normalizedTime);
    } else {
        layer.Head.Play(graph->Resolve(state.Clip), normalizedTime);
    }

    // The notices carry the playhead's time and duration, so they are made after Play has set
    // both.
    for (const Behaviour& behaviour : layer.Behaviours) {
        if (behaviour.State == index) {
            notices.push_back({Notice::Kind::StateEnters, behaviour.Instance, InfoOf(layer)});
        } else if (entersGroup && behaviour.Group == state.Group) {
            notices.push_back({Notice::Kind::GroupEnters, behaviour.Instance, InfoOf(layer)});
        }
    }
}

// The first open transition in the list wins, and only its own triggers are spent.
void GraphPlayer::TakeTransition(Layer& layer, const RigPose& shown) {
    for (const GraphTransition& transition : layer.Source->Transitions) {
        if (!IsOpen(transition, layer)) continue;
        for (const GraphTransition::Condition& condition : transition.Conditions) {
            if (condition.Kind == GraphTransition::Test::Trigger) Set(condition.Parameter, 0);
        }
        layer.Fade.Begin(shown, transition.FadeTime);
        // Pace already holds the mixed motion if a fade was running, so a fade that is interrupted
        // carries on at the speed last seen.
        layer.OldPace = layer.Pace;
        // A state with negative speed starts at its end and runs from 1 towards 0.
        Enter(layer, transition.To, SpeedOf(layer.Source->States[transition.To]) < 0 ? 1 : 0);
        return;
    }
}

// A From below 0 leads from every state but the target itself, while a transition from a given
// state may lead back to it. The playhead's time counts whole passes, so an exit time of 0.9 is
// still met at 1.3. Without conditions the exit time alone decides.
bool GraphPlayer::IsOpen(const GraphTransition& transition, const Layer& layer) const {
    const bool leadsFromHere =
        transition.From < 0 ? transition.To != layer.StateIndex : transition.From == layer.StateIndex;
    if (!leadsFromHere) return false;
    if (transition.ExitTime && layer.Head.NormalizedTime() < *transition.ExitTime) return false;
    return std::ranges::all_of(transition.Conditions,
                               [this](const auto& condition) { return Holds(condition, Get(condition.Parameter)); });
}

RootMotion GraphPlayer::AdvanceLayer(Layer& layer, float seconds) {
    // The position is set before the step, so that the step uses the duration of the new mix.
    if (layer.State->Space) layer.Head.SetPosition(BlendPosition(*layer.State));
    const RootMotion own = layer.Head.Advance(seconds * SpeedOf(*layer.State), events);
    // The fade runs in plain seconds, whatever the state's speed.
    layer.Fade.Advance(seconds);
    // Keeps the division by seconds below valid, and leaves JustEntered set until time really
    // passes.
    if (seconds <= 0) return {};

    // The step that enters a state queues no InState, so a behaviour hears of entering first and
    // of staying from the next step on.
    if (!std::exchange(layer.JustEntered, false)) {
        for (const Behaviour& behaviour : layer.Behaviours) {
            if (behaviour.State != layer.StateIndex) continue;
            notices.push_back({Notice::Kind::InState, behaviour.Instance, InfoOf(layer)});
        }
    }
    // With an old share of 0.25, a step of 0.1 s, 0.2 m of own motion and an old pace of 1 m/s,
    // the result is 0.15 + 0.025 = 0.175 m, and the new pace is 1.75 m/s.
    const float old = layer.Fade.OldShare();
    const RootMotion motion = own * (1 - old) + layer.OldPace * (old * seconds);
    layer.Pace = motion * (1 / seconds);
    return motion;
}

float GraphPlayer::SpeedOf(const GraphState& state) const {
    return state.SpeedParameter.IsSet() ? state.Speed * Get(state.SpeedParameter) : state.Speed;
}

Vec2 GraphPlayer::BlendPosition(const GraphState& state) const {
    return {Get(state.BlendX), Get(state.BlendY)};
}

// The layer must have a state.
StateInfo GraphPlayer::InfoOf(const Layer& layer) {
    return {layer.State->Name, layer.Head.NormalizedTime(), layer.Head.Duration(), layer.Index};
}

}  // namespace Engine
