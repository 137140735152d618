/*
 * Turns physics contacts into damage, sounds, sparks and knocked-over props. A new contact first
 * goes through Effects, then through the prop handling, and only a hard enough one goes on to
 * damage and OnCollisionSpecific. A lasting contact reaches Effects alone, at intervals set by
 * delayStay. The layer of the object that was hit decides nearly everything: who takes damage,
 * which sound plays and whether the controller shows particles.
 */
#include "game/vehicles/body/DrivableVehicle.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/city/props/ObjectProps.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/audio/TypeOfSound.h"
#include "game/npc/body/DriverStatus.h"
#include "game/player/damage/DamageType.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/progress/AddExpEvent.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/damage/CrashEvent.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "packages/events/Bus.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::AddExpEvent;
using Game::Character::CharacterController::DamageType;
using Game::GlobalComponent::PointSoundManager;
using Game::GlobalComponent::TypeOfSound;
using Kr::Scripts::CrashEvent;
using Kr::Scripts::ObjectProps;

namespace {

constexpr const char* PropTag = "Props";
constexpr float PropExperience = 4;
constexpr float ScrapePeriod = 0.2f;  // Seconds.
constexpr float LightPropMass = 5;    // Kilograms.

// Impact speeds in metres per second.
constexpr float AudibleOnPeople = 7;
constexpr float AudibleOnVehicles = 5;
constexpr float AudibleOnProps = 2;
constexpr float StrongOnVehicles = 40;

}  // namespace

// Effects and props come before the speed test, so even a slow touch can make a sound or push a
// prop. Below SpeedForImpact, or without an OtherCollider, nothing is damaged and
// OnCollisionSpecific is not called.
void DrivableVehicle::WhenContactBegins(const Contact& contact) {
    Effects(contact, true);
    if (IsPlayersCurrentVehicle() && contact.OtherBody && contact.OtherBody->Object().Tag() == PropTag) {
        KnockOverProp(contact);
    }
    if (std::abs(contact.ImpactSpeed()) < SpeedForImpact || !contact.OtherCollider) return;

    // The speed test above takes the absolute value, but damage keeps the sign, so a product below
    // zero is raised to 0 and the hit is still reported.
    const float damage = std::max(0.0f, contact.ImpactSpeed() * DamagePerSpeed);
    // Without a victim there is neither a hit nor a CrashEvent.
    const auto crash = [&](Ref<VehicleStatus> victim, Vec3 direction) {
        if (!victim) return;
        victim->OnHit(DamageType::Collision, CurrentDriver, damage, contact.Point, direction.Normalized());
        ::Events::Bus::Raise(CrashEvent{this});
    };
    const SceneObject& other = contact.OtherCollider->Object();
    const int layer = other.Layer();
    if (layer == bigDynamicLayerNumber) {
        // The collider may sit above or below the object that holds the status, so children are
        // searched first and parents second. The hit direction runs from this vehicle's position
        // to the contact point.
        const auto below = other.GetComponentInChildren<VehicleStatus>();
        crash(below ? below : other.GetComponentInParent<VehicleStatus>(), contact.Point - Object().Position());
    } else if (layer == chatacterLayerNumber) {
        StopVehicle();
    } else if (layer == complexStaticObjectLayerNumber || layer == staticObjectLayerNumber ||
               layer == terrainLayerNumber) {
        // Against scenery the vehicle itself is the victim, and DamagingFromCollision can switch
        // that off.
        if (DamagingFromCollision) crash(VehStatus(), contact.Normal);
    }
    OnCollisionSpecific(contact);
}

void DrivableVehicle::KnockOverProp(const Contact& contact) {
    // Experience needs both a driver on record and a hero in the Driving state; the push below
    // happens either way.
    if (CurrentDriver && Driving::Hero()->currentState == Kr::Scripts::KrCharacter::CharacterState::Driving) {
        ::Events::Bus::Raise(AddExpEvent{PropExperience, false});
    }
    // Only the hero's own vehicle knocks props over, so what the prop then hits is his doing.
    if (const auto prop = contact.OtherObject->GetComponent<ObjectProps>())
        prop->Push(MainRigidbody(), contact.Point, Driving::Hero());
}

void DrivableVehicle::WhenContactStays(const Contact& contact) {
    // One countdown serves all lasting contacts of the vehicle. With steps of 0.05 s and a single
    // contact, about four calls pass between two rounds of effects; two contacts at once use the
    // delay up twice as fast.
    if (delayStay > 0) {
        delayStay -= Time::StepLength();
        return;
    }
    Effects(contact, false);
    delayStay = ScrapePeriod;
}

void DrivableVehicle::WhenTriggerEnters(Ref<Collider> other) {
    if (other->Object().Tag() != PropTag || !IsPlayersCurrentVehicle()) return;
    if (const auto prop = other->GetComponent<ObjectProps>()) prop->LetLoose(Driving::Hero());
}

void DrivableVehicle::Effects(const Contact& contact, bool enter) {
    // PlayImpactSound reads OtherObject unchecked, so the null test has to stay here. Terrain is
    // left out, which keeps wheels on the ground silent.
    if (contact.PointCount == 0 || !contact.OtherObject || contact.OtherObject->Layer() == terrainLayerNumber) return;
    // The sound comes first because its result decides on the particles; a vehicle without a
    // controller still makes the sound.
    if (PlayImpactSound(contact, enter) && controller) controller->Particles(contact, true);
}

/// Tells whether the impact is of a kind that also throws sparks.
bool DrivableVehicle::PlayImpactSound(const Contact& contact, bool enter) {
    const float speed = std::abs(contact.ImpactSpeed());
    const int layer = contact.OtherObject->Layer();
    const auto play = [&](TypeOfSound sound, float volume = 1) {
        if (const auto sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(contact.Point, sound, volume);
    };
    const TypeOfSound thud = speed < relativeSpeedForStrongHit ? TypeOfSound::CarHit : TypeOfSound::StrongCarHit;

    if (layer == chatacterLayerNumber) {
        // This branch ignores enter, so a person being pushed along faster than 7 m/s is heard
        // again at every scrape interval.
        if (speed > AudibleOnPeople) {
            const bool metal = contact.OtherObject->Tag() == "Player" && Driving::Hero()->IsTransformer;
            play(metal ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman);
        }
        return false;
    }
    if (layer == staticObjectLayerNumber || layer == complexStaticObjectLayerNumber) {
        // Only the first touch thuds, but true is returned for lasting contacts too, so scraping
        // along a wall keeps throwing sparks.
        if (enter) play(thud);
        return true;
    }
    if (layer == bigDynamicLayerNumber || layer == defaultLayerNumber) {
        if (enter && speed > AudibleOnVehicles) {
            // Volume grows with speed: 10 m/s gives 0.25, 40 m/s gives 1, and faster hits go above
            // 1.
            play(speed < StrongOnVehicles ? TypeOfSound::CarHitCar : TypeOfSound::StrongCarHit,
                 speed / StrongOnVehicles);
        }
        return true;
    }
    if (layer != smallDynamicLayerNumber || !enter || speed <= AudibleOnProps || hitTimer > 0) return false;
    if (contact.OtherBody && contact.OtherBody->Mass() >= LightPropMass) return false;
    // Set only once a sound is certain, so a heavy prop that was turned away above does not hold
    // back the next one.
    hitTimer = 1;
    play(contact.OtherBody ? TypeOfSound::CarHitHuman : thud);
    return !contact.OtherBody;
}

}  // namespace Game::Vehicle
