#pragma once

#include "content/kit/MeshBuilder.h"

/// The models of the weapons. The grip is on the origin; a barrel runs along z and a shaft along y. Each gives the
/// point where it ends: the muzzle, or the tip.
namespace Content::WeaponShapes {

/// The sub-mesh of what glows.
inline constexpr int Glow = 1;

using Shape = Engine::Vec3 (*)(MeshBuilder&);

Engine::Vec3 Baton(MeshBuilder& m);
Engine::Vec3 Bat(MeshBuilder& m);
Engine::Vec3 PocketKnife(MeshBuilder& m);
Engine::Vec3 Crowbar(MeshBuilder& m);
Engine::Vec3 GolfClub(MeshBuilder& m);
Engine::Vec3 CombatKnife(MeshBuilder& m);
Engine::Vec3 Axe(MeshBuilder& m);
Engine::Vec3 PlasmaBlades(MeshBuilder& m);

Engine::Vec3 Pistol(MeshBuilder& m);
Engine::Vec3 Revolver(MeshBuilder& m);
Engine::Vec3 HeavyPistol(MeshBuilder& m);
Engine::Vec3 MachinePistol(MeshBuilder& m);
Engine::Vec3 AssaultRifle(MeshBuilder& m);
Engine::Vec3 Carbine(MeshBuilder& m);
Engine::Vec3 MachineGun(MeshBuilder& m);
Engine::Vec3 PumpShotgun(MeshBuilder& m);
Engine::Vec3 SawnOff(MeshBuilder& m);
Engine::Vec3 RiotShotgun(MeshBuilder& m);
Engine::Vec3 GrenadeLauncher(MeshBuilder& m);
Engine::Vec3 RocketLauncher(MeshBuilder& m);
Engine::Vec3 FireLauncher(MeshBuilder& m);
Engine::Vec3 Blaster(MeshBuilder& m);
/// The blaster in gold.
Engine::Vec3 GildedBlaster(MeshBuilder& m);
Engine::Vec3 BeamRifle(MeshBuilder& m);
Engine::Vec3 Railgun(MeshBuilder& m);
/// Without its barrels, which turn.
Engine::Vec3 RotaryGun(MeshBuilder& m);
/// They run back from the muzzle, which is on the origin.
void RotaryBarrels(MeshBuilder& m);

}  // namespace Content::WeaponShapes
