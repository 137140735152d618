/*
 * Groups one renderer reference per mesh slot, so that code which knows only a SkinSlot can reach
 * the right mesh through GetRenderer.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/player/appearance/SkinSlot.h"

/// The renderers of a model's dressable parts.
struct SlotRenderer {
    // GetRenderer returns these as they are, so a field left unset gives an empty result just as
    // an unmapped slot does.
    Engine::Ref<Engine::SkinnedRenderer> HeadRenderer;
    Engine::Ref<Engine::SkinnedRenderer> FaceRenderer;
    Engine::Ref<Engine::SkinnedRenderer> BodyRenderer;
    Engine::Ref<Engine::SkinnedRenderer> ArmsRenderer;
    Engine::Ref<Engine::SkinnedRenderer> ForearmsRenderer;
    Engine::Ref<Engine::SkinnedRenderer> HandsRenderer;
    Engine::Ref<Engine::SkinnedRenderer> ThighsRenderer;
    Engine::Ref<Engine::SkinnedRenderer> ShinsRenderer;
    Engine::Ref<Engine::SkinnedRenderer> FootsRenderer;
    Engine::Ref<Engine::SkinnedRenderer> ExternalBodyRenderer;
    Engine::Ref<Engine::SkinnedRenderer> ExternalFootsRenderer;

    /// Empty for a slot without a renderer.
    Engine::Ref<Engine::SkinnedRenderer> GetRenderer(Game::Items::SkinSlot slot) const;
};
