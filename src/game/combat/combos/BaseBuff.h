#pragma once

#include "game/combat/visuals/TimedEffect.h"

class BaseFX;

/// A timed effect that can stack, with an optional visual.
class BaseBuff : public TimedEffect {
public:
    int MaxStacks = 1;
    Engine::Ref<BaseFX> VFX;

    void StartEffect() override;
    void StopEffect() override;

    void WhenStarted() override;

protected:
    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}

    int currStacks = 0;
};
