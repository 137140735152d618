#pragma once

#include "engine/render/Graphics.h"

namespace Engine::Detail {

/// See `Graphics::Photograph`. It changes the bound target.
Bitmap Photograph(const SceneObject& model, const PhotoSetup& setup);

}  // namespace Engine::Detail
