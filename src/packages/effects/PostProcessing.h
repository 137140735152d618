#pragma once

#include "engine/render/Picture.h"

namespace Effects {

/// The strength of each built-in screen effect. They show while a `Volume` is enabled, and cost nothing at 0.
struct PostProcessing {
    float BloomIntensity = 0;
    float BloomThreshold = 1;       ///< The brightness above which pixels glow. White is 1.
    float BlurIntensity = 0;        ///< 0 to 1.
    float VignetteBlink = 0;        ///< 0 is open eyes, 1 shut.
    float ChromaticAberration = 0;  ///< 0 to 1.

    static PostProcessing& Current();

    void ApplyTo(Engine::Picture& picture) const;
};

}  // namespace Effects
