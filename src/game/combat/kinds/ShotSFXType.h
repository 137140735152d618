#pragma once

namespace Game::Weapons {

/// Which of the shared muzzle and trace effects a gun uses.
enum class ShotSFXType { None = -1, Gun, Laser, AlternativeLaser };

}  // namespace Game::Weapons
