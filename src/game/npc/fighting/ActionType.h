#pragma once

namespace Game::Enemy {

/// The temperament of a fighter; its number is the bravery it starts with.
enum class ActionType { Coward, Neutral, Agressive };

}  // namespace Game::Enemy
