/*
 * Makes sprites that cover a full texture and converts pixel areas to texture coordinates.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace Engine {

Ref<Sprite> Sprite::Create(Ref<Engine::Texture> texture) {
    const Ref<Sprite> sprite = MakeAsset<Sprite>(texture->AssetName());
    sprite->Texture = texture;
    sprite->Area = Rect::FromCorners(Vec2::Zero, texture->Size());
    return sprite;
}

Rect Sprite::Uv() const {
    if (!Texture) return {0, 0, 1, 1};
    const Vec2 whole = Texture->Size();
    // An area 32 wide at x 64 of a texture 128 wide gives x 0.5 and width 0.25.
    return {Area.x / whole.x, Area.y / whole.y, Area.Width / whole.x, Area.Height / whole.y};
}

}  // namespace Engine
