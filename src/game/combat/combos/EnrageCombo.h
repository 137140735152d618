#pragma once

#include "game/combat/combos/BaseComboEffect.h"

/// A combo effect that is only seen.
class EnrageCombo : public ComboManager::BaseComboEffect {};
