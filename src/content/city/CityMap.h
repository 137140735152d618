#pragma once

#include "engine/render/Texture.h"

namespace Content {

/// The city from above, north up. The picture spans exactly the plan, from 0 to `CityPlan::Size`.
Engine::Ref<Engine::Texture> CityMapPicture();

}  // namespace Content
