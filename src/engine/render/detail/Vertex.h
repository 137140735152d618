#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vec3.h"
#include "engine/render/Bitmap.h"

namespace Engine::Detail {

/// A vertex of the 3D world as the device reads it.
struct Vertex {
    static constexpr float NormalLength = 127;

    Vec3 Position;
    Vec2 Uv;
    Pixel Tint;
    std::array<std::int8_t, 4> NormalAndBone{0, 127, 0, 0};
};

}  // namespace Engine::Detail
