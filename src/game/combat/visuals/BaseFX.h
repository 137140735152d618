#pragma once

#include "game/combat/visuals/TimedEffect.h"

/// A visual effect that runs for a time.
class BaseFX : public TimedEffect {
public:
    /// Show and hide the effect. Each kind decides whether starting and stopping call them.
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}
};
