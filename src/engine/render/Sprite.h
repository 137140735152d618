#pragma once

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "engine/math/Geometry.h"

namespace Engine {

/// A part of a texture, shown by a widget or a sprite renderer.
class Sprite : public Asset {
public:
    /// The rim, in pixels, that keeps its size when a widget stretches the sprite.
    struct Rim {
        float Left = 0;
        float Bottom = 0;
        float Right = 0;
        float Top = 0;
    };

    Ref<Engine::Texture> Texture;
    Rect Area;               ///< Pixels of the texture.
    Vec2 Pivot{0.5f, 0.5f};  ///< 0 to 1 across the area.
    Rim Border;
    float PixelsPerUnit = 100;  ///< Gives its size in the 3D world.

    /// The whole texture, under the texture's name.
    static Ref<Sprite> Create(Ref<Engine::Texture> texture);

    Vec2 Size() const { return Area.Size(); }
    /// `Area` in texture coordinates.
    Rect Uv() const;
};

}  // namespace Engine
