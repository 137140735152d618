#pragma once

#include <string_view>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Engine {

/// Where one layer of an animator stands.
struct StateInfo {
    std::string_view Name;
    float NormalizedTime = 0;  ///< Grows past 1 over loops, and after the end of a clip that does not loop.
    float Length = 0;          ///< Seconds for one pass.
    int Layer = 0;

    bool IsName(std::string_view name) const { return Name == name; }
};

/// Game logic on a state, or a group of states, of an animation graph. Every animator has its own instance.
class StateBehaviour : public Referent {
public:
    virtual ~StateBehaviour() = default;

    virtual void WhenStateEnters(Ref<Animator> /*animator*/, const StateInfo& /*state*/) {}
    /// Every frame in the state, from the frame after it was entered.
    virtual void WhileInState(Ref<Animator> /*animator*/, const StateInfo& /*state*/) {}
    /// For a behaviour on a group: one of its states is entered from outside the group.
    virtual void WhenGroupEnters(Ref<Animator> /*animator*/) {}
};

}  // namespace Engine
