/*
 * Keeps the enabled volumes in order of enabling, which lets Volume::Find prefer the latest, and
 * starts the pipeline so that pictures get processed.
 */
#include "packages/effects/Volume.h"

#include "packages/effects/Pipeline.h"

namespace Effects {

using namespace Engine;

void ClampedFloat::SetValue(float newValue) {
    value = Math::Clamp(newValue, low, high);
}

void Volume::WhenEnabled() {
    Pipeline::Start();
    Enabled().emplace_back(this);
}

void Volume::WhenDisabled() {
    std::erase(Enabled(), Ref<Volume>(this));
}

std::vector<Ref<Volume>>& Volume::Enabled() {
    static std::vector<Ref<Volume>> enabled;
    return enabled;
}

}  // namespace Effects
