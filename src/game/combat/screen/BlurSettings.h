#pragma once

#include "packages/effects/Volume.h"

/// How strongly a volume blurs the picture.
class BlurSettings : public Effects::VolumeComponent {
public:
    Effects::ClampedFloat strength{0.0f, 0.0f, 15.0f};

    bool IsActive() const override { return Active && strength.Value() > 0.0f; }
    bool IsTileCompatible() const { return false; }
};
