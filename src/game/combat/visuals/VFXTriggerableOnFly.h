#pragma once

#include "game/combat/visuals/TriggerableVFX.h"

/// Particles that run while the hero flies.
class VFXTriggerableOnFly : public TriggerableVFX {
public:
    void WhenStarted() override;

protected:
    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;
};
