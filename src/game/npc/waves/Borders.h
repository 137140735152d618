#pragma once

#include "engine/core/Component.h"

namespace Game::NPCsWave {

/// The barriers around a wave's arena, which are this object's children.
class Borders : public Engine::Component {};

}  // namespace Game::NPCsWave
