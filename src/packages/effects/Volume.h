#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace Effects {

/// A setting of a volume that stays within its range.
class ClampedFloat {
public:
    ClampedFloat(float initial, float lowest, float highest) : value(initial), low(lowest), high(highest) {}

    float Value() const { return value; }
    void SetValue(float newValue);

private:
    float value;
    float low;
    float high;
};

/// Base of the settings that a volume holds for one effect.
class VolumeComponent : public Engine::Asset {
public:
    bool Active = true;

    virtual bool IsActive() const { return Active; }
};

/// Switches post-processing on for the main camera while it is enabled, and holds the settings of render features.
class Volume : public Engine::Component {
public:
    std::vector<Engine::Ref<VolumeComponent>> Components;

    /// The settings of that class in the volume that was enabled last among those that have any; else empty.
    template <class T>
    static Engine::Ref<T> Find() {
        Engine::Ref<T> found;
        for (const Engine::Ref<Volume>& volume : Enabled()) {
            for (const Engine::Ref<VolumeComponent>& settings : volume->Components) {
                if (settings.Is<T>()) found = settings.As<T>();
            }
        }
        return found;
    }
    static bool AnyEnabled() { return !Enabled().empty(); }

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    static std::vector<Engine::Ref<Volume>>& Enabled();
};

}  // namespace Effects
