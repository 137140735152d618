/*
 * Declares the pictures that the casino's games and cabinets share.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "game/minigames/poker/Card.h"

namespace Content::Casino {

// The order chooses the painting function, so a new symbol needs a painter in the same place and a
// higher count.
enum class Symbol { Seven, Diamond, Horseshoe, Heart, Lemon, Cherry };
inline constexpr int SymbolCount = 6;

Engine::Ref<Engine::Sprite> SymbolSprite(Symbol symbol);
Engine::Ref<Engine::Sprite> CardFace(Code::Game::Gambles::Pocker::Cards::Suits suit, int rank);
Engine::Ref<Engine::Sprite> CardBack();
/// Stands for video poker.
Engine::Ref<Engine::Sprite> AceOfSpades();

}  // namespace Content::Casino
