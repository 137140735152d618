#pragma once

#include "engine/render/Sprite.h"

/// The white shapes that widgets are made of; an image's tint colours them.
namespace Content::Ui::Skin {

/// Pixels of corner radius in the stretchable shapes: an image's `BorderScale` is the wanted radius over this.
inline constexpr float CornerPixels = 32;

// Stretchable.
Engine::Ref<Engine::Sprite> Rounded();
Engine::Ref<Engine::Sprite> RoundedOutline();
/// With a lit top and a dark lower lip.
Engine::Ref<Engine::Sprite> Raised();
Engine::Ref<Engine::Sprite> Shadow();

Engine::Ref<Engine::Sprite> Disc();
Engine::Ref<Engine::Sprite> Ring();
Engine::Ref<Engine::Sprite> Glow();
/// Sunbeams, to turn behind a prize.
Engine::Ref<Engine::Sprite> Rays();
/// Solid at the top, clear at the bottom.
Engine::Ref<Engine::Sprite> Fade();

}  // namespace Content::Ui::Skin
