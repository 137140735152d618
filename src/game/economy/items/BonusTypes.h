/*
 * Names the grants that a GameItemBonus can carry.
 */
#pragma once

namespace Game::Items {

enum class BonusTypes { VIP, Money, WeaponSlot, EXP };

}  // namespace Game::Items
