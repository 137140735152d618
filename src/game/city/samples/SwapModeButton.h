#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

/// Steps the sample characters through three ways of being optimised. Sits on a button that has a label in it.
class SwapModeButton : public Engine::Component {
public:
    static constexpr int AllOff = 0;
    static constexpr int EngineLevels = 1;
    static constexpr int OptimizerOn = 2;

    static inline int mode = AllOff;
    static inline Engine::Event<> onChangeMode;

    void NextMode();

    void WhenAwake() override;
};
