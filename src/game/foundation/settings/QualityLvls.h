/*
 * Names the graphics levels in rising order, which QualityManager relies on for offsets, array
 * indexes and comparisons.
 */
#pragma once

namespace Game::GlobalComponent::Quality {

enum class QualityLvls { Low, Mid, High, Ultra };

}  // namespace Game::GlobalComponent::Quality
