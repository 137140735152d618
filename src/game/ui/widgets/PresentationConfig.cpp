/*
 * Steps a progress value owned by the caller and maps it through the alpha curve; nothing here
 * clamps the progress.
 */
#include "game/ui/widgets/PresentationConfig.h"

namespace Game::UI {

using namespace Engine;

// With a speed of 2, a delta of 0.1 adds 0.2.
void PresentationConfig::IncreaseAnimationProgress(float& progress, float delta) const {
    progress += config.animationSpeed * delta;
}

void PresentationConfig::DecreaseAnimationProgress(float& progress, float delta) const {
    progress -= config.animationSpeed * delta;
}

float PresentationConfig::EvaluateAnimation(float value) const {
    return config.alphaCurve.Evaluate(value);
}

}  // namespace Game::UI
