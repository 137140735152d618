/*
 * Holds the figures of the close weapons and the guns in two fixed tables and answers questions
 * about them. Each table is built on the first call and then lives as long as the program, so the
 * spans, and the row pointers that `Find` takes from them, stay valid and may be kept.
 * `WeaponListings` joins the two tables for a shop, while `HoldOf` derives a grip from a row
 * instead of storing it.
 */
#include "content/combat/WeaponTable.h"

namespace Content {

namespace {

namespace Shapes = WeaponShapes;
using Kind = Game::Weapons::RangedWeaponType;
using Family = Game::Weapons::WeaponTypes;
using Ammo = Game::Weapons::AmmoTypes;
using Move = People::HeroEvent;
using Id = WeaponId;

// Goes through the rows in order and compares the id inside each listing. The first match wins, so
// an id must stand only once in a table, or the later row is never found.
template <class Row>
const Row* Find(std::span<const Row> rows, WeaponId id) {
    const auto found = std::ranges::find(rows, id, [](const Row& row) { return row.Listing.Id; });
    // The pointer leads into the caller's table and not to a copy, so it lasts only as long as
    // that table does.
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

// clang-format off
std::span<const MeleeRow> MeleeRows() {
    // Values are filled in by position: id, name, description and price, then shape, move, damage
    // and the sound of a hit. Reordering the fields of `MeleeRow` means reordering every row.
    static const std::vector<MeleeRow> rows{
        {{Id::SmallKnife, "Pocket Knife", "Small, quick and always to hand.", 150},
         Shapes::PocketKnife, Move::Stab, 35, Sound::Slash},
        {{Id::Baton, "Baton", "Standard issue for ending arguments.", 250},
         Shapes::Baton, Move::Swing, 40, Sound::Punch},
        {{Id::Bat, "Bat", "Seasoned ash with a long reach.", 400},
         Shapes::Bat, Move::Swing, 50, Sound::Kick},
        {{Id::GolfClub, "Golf Club", "The longest swing in town.", 600},
         Shapes::GolfClub, Move::Swing, 55, Sound::MetalHit},
        {{Id::Crowbar, "Crowbar", "Opens crates, doors and discussions.", 800},
         Shapes::Crowbar, Move::Chop, 65, Sound::MetalHit},
        {{Id::Knife, "Combat Knife", "A broad blade for close work.", 1100},
         Shapes::CombatKnife, Move::Stab, 70, Sound::Slash},
        {{Id::Axe, "Fire Axe", "Slow to lift, but once is enough.", 2200},
         Shapes::Axe, Move::Chop, 110, Sound::Slash},
        {{Id::PlasmaBlades, "Plasma Blades", "Twin edges that cut through anything.", 14000},
         Shapes::PlasmaBlades, Move::Swing, 220, Sound::Laser},
    };
    return rows;
}

std::span<const GunRow> GunRows() {
    // The six figures: damage, delay, magazine, scatter, range, kick.
    static const std::vector<GunRow> rows{
        {{Id::Glock, "Pistol", "Light, steady and cheap to feed.", 300}, Shapes::Pistol,
         Kind::Pistol, Family::Pistol, Ammo::mm9, {35, 0.25f, 15, 1, 80, 0.5f}, Sound::Pistol},
        {{Id::Magnum, "Revolver", "Six shots, and each one counts.", 1200}, Shapes::Revolver,
         Kind::Revolver, Family::Pistol, Ammo::Magnum357, {75, 0.55f, 6, 0.6f, 90, 1.4f}, Sound::HeavyPistol},
        {{Id::Uzi, "Machine Pistol", "Empties itself in a hurry.", 1800}, Shapes::MachinePistol,
         Kind::Pistol, Family::SMG, Ammo::mm9, {18, 0.08f, 32, 3.5f, 60, 0.2f}, Sound::Pistol},
        {{Id::DesertEagle, "Hand Cannon", "Gold plated, and kicks like a mule.", 3200}, Shapes::HeavyPistol,
         Kind::Pistol, Family::Pistol, Ammo::Magnum357, {100, 0.45f, 8, 0.8f, 90, 1.6f}, Sound::HeavyPistol},
        {{Id::ShortShotgun, "Sawn-Off", "Two barrels for very short conversations.", 1500}, Shapes::SawnOff,
         Kind::Shotgun, Family::Shotgun, Ammo::cal12, {22, 0.35f, 2, 9, 25, 2.2f}, Sound::Shotgun},
        {{Id::Shotgun, "Pump Shotgun", "Clears a doorway at a stroke.", 2500}, Shapes::PumpShotgun,
         Kind::Shotgun, Family::Shotgun, Ammo::cal12, {20, 0.85f, 6, 5, 40, 2}, Sound::Shotgun},
        {{Id::SPAS, "Riot Shotgun", "Fires as fast as you can bear.", 6000}, Shapes::RiotShotgun,
         Kind::Shotgun, Family::Shotgun, Ammo::cal12, {19, 0.35f, 10, 6, 40, 1.4f}, Sound::Shotgun},
        {{Id::Ak74, "Assault Rifle", "Rough, loud and never jams.", 4000}, Shapes::AssaultRifle,
         Kind::AssaultRifle, Family::Rifle, Ammo::mm762, {32, 0.12f, 30, 2.2f, 120, 0.35f}, Sound::Rifle},
        {{Id::M4A1, "Carbine", "Accurate from across the square.", 5500}, Shapes::Carbine,
         Kind::AssaultRifle, Family::Rifle, Ammo::NATO556mm, {30, 0.1f, 30, 1.1f, 150, 0.2f}, Sound::Rifle},
        {{Id::PKM, "Machine Gun", "A hundred rounds on one belt.", 9000}, Shapes::MachineGun,
         Kind::AssaultRifle, Family::Heavy, Ammo::mm762, {38, 0.1f, 100, 3, 140, 0.3f}, Sound::MachineGun},
        {{Id::Minigun, "Rotary Gun", "Takes a moment to spin up. Then it takes the street.", 22000}, Shapes::RotaryGun,
         Kind::Minigun, Family::Heavy, Ammo::NATO556mm, {28, 0.045f, 200, 3.5f, 120, 0.08f}, Sound::MachineGun},
        {{Id::Blaster, "Blaster", "A pocketful of lightning.", 7500}, Shapes::Blaster,
         Kind::Pistol, Family::Pistol, Ammo::Battery, {55, 0.2f, 20, 0.5f, 100, 0.3f}, Sound::Blaster, Beam::Blaster},
        {{Id::Lasergun, "Beam Rifle", "No drop, no drift and hardly a kick.", 16000}, Shapes::BeamRifle,
         Kind::Lasergun, Family::Rifle, Ammo::Battery, {42, 0.1f, 40, 0, 180, 0.05f}, Sound::Laser, Beam::Laser},
        {{Id::Railgun, "Railgun", "One slug, straight through any armour.", 28000}, Shapes::Railgun,
         Kind::SemiRiffle, Family::Heavy, Ammo::HVBattery, {400, 1.1f, 4, 0, 300, 2}, Sound::Railgun, Beam::Rail},
        {{Id::Launcher, "Grenade Launcher", "Lobs trouble over walls.", 11000}, Shapes::GrenadeLauncher,
         Kind::Launcher, Family::Heavy, Ammo::Grenade, {120, 0.8f, 6, 0, 100, 1.5f}, Sound::Cannon,
         Beam::Bullet, Missile::Grenade},
        {{Id::RPG, "Rocket Launcher", "Turns traffic into scenery.", 13000}, Shapes::RocketLauncher,
         Kind::RocketLauncher, Family::Heavy, Ammo::Rocket, {500, 0.6f, 1, 0, 200, 2}, Sound::RocketLaunch,
         Beam::Bullet, Missile::Rocket},
        {{Id::FLASH, "Firestorm", "Three rockets that leave the ground burning.", 25000}, Shapes::FireLauncher,
         Kind::RocketLauncher, Family::Heavy, Ammo::HomingRocket, {300, 0.7f, 3, 0, 200, 1.6f}, Sound::RocketLaunch,
         Beam::Bullet, Missile::FireRocket},
    };
    return rows;
}
// clang-format on

const MeleeRow* FindMeleeRow(WeaponId id) {
    return Find(MeleeRows(), id);
}

const GunRow* FindGunRow(WeaponId id) {
    return Find(GunRows(), id);
}

// The kind is asked first, because the family cannot tell these guns apart: the rotary gun, the
// rocket launchers and the belt-fed machine gun are all `Heavy`.
People::Hold HoldOf(const GunRow& row) {
    using People::Hold;
    if (row.Kind == Kind::Minigun) return Hold::Heavy;
    if (row.Kind == Kind::RocketLauncher) return Hold::Launcher;
    // What is left goes by family. The machine pistol is an `SMG` and is held like a pistol; the
    // grenade launcher, the railgun and the machine gun are `Heavy` and are held like rifles.
    return row.Family == Family::Pistol || row.Family == Family::SMG ? Hold::Pistol : Hold::Rifle;
}

// Gives copies, close weapons first and then guns, each in the order of its table. That order is
// not by price: the hand cannon at 3200 comes before the sawn-off at 1500, so a caller who wants
// them ranked has to sort.
std::vector<WeaponListing> WeaponListings() {
    std::vector<WeaponListing> listings;
    for (const MeleeRow& row : MeleeRows()) listings.push_back(row.Listing);
    for (const GunRow& row : GunRows()) listings.push_back(row.Listing);
    return listings;
}

}  // namespace Content
