#pragma once

#include <vector>

#include "packages/effects/RenderFeature.h"

namespace Effects {

/// Runs the render features and the post-processing on each picture of the main camera.
class Pipeline {
public:
    /// Makes sure that it is listening.
    static void Start();
    static void Add(Engine::Ref<RenderFeature> feature);

private:
    static std::vector<Engine::Ref<RenderFeature>>& Features();
    static void Process(Engine::Picture& picture);
};

}  // namespace Effects
