#pragma once

#include "engine/audio/AudioClip.h"

namespace Content {

/// Every sound effect. Those whose names end in "Loop" repeat without a seam.
// clang-format off
enum class Sound {
    // Weapons.
    Pistol, HeavyPistol, Rifle, MachineGun, Shotgun, RocketLaunch, Cannon, Blaster, Laser, Railgun, Reload, DrawWeapon,
    Swing, Punch, Kick, Slash, BulletHit, MetalHit, Explosion, FireLoop,
    // Bodies.
    Step, OtherStep, Splash, Landing, HardLanding, Whoosh, RopeShot, Grunt, Shout, Greeting,
    // Vehicles.
    EngineLoop, SportEngineLoop, TruckEngineLoop, BikeEngineLoop, TankEngineLoop, RotorLoop, PropellerLoop, SirenLoop,
    MechHumLoop, MechStep, Servo, Transformation, GearShift, Skid, Horn, CarBump, CarCrash, CarHitsPerson, Train,
    // Rewards and the interface.
    Click, Coin, Ammo, Heal, QuestItem, Collectible, Purchase, Achievement, Success, Failure,
    // Places.
    CityLoop, SeaLoop, ParkLoop,
    Count
};
// clang-format on

Engine::Ref<Engine::AudioClip> SoundClip(Sound sound);

}  // namespace Content
