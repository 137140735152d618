#pragma once

namespace Game::Shop {

/// The identity of a weapon, declared for the headers that only hold one. The names are in WeaponNameList.h, which only
/// the sources that use them include, so that a new name recompiles those alone.
enum class WeaponNameList;

// The values that fields start at. Saves keep these numbers, so they never change.
inline constexpr auto AnyWeaponName = static_cast<WeaponNameList>(-2);  ///< `WeaponNameList::Any`
inline constexpr auto NoWeaponName = static_cast<WeaponNameList>(-1);   ///< `WeaponNameList::None`
inline constexpr auto FistsName = static_cast<WeaponNameList>(0);       ///< `WeaponNameList::Fists`

}  // namespace Game::Shop
