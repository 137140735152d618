/*
 * Places pickups in the world and keeps track of them. The Generate methods choose a template from
 * Pickups, and PlacePickupPrefab gets an object for it from the pool and registers it.
 * dropedPickup lists the placed ones from oldest to newest, up to MaxPlacedPickups, and
 * takedPickup holds those taken or retired. PickUp::TakePickUp calls OnTakedPickup, which moves a
 * pickup from the first to the second; RegisterPickup moves it back when the pool hands it out
 * again.
 */
#include "game/economy/pickups/PickUpManager.h"

#include "engine/core/EnumNames.h"
#include "engine/math/Random.h"
#include "game/economy/pickups/BodyArmorPickUp.h"
#include "game/economy/pickups/BulletsPickup.h"
#include "game/economy/pickups/CollectionPickup.h"
#include "game/economy/pickups/EnergyPickup.h"
#include "game/economy/pickups/HealthPickup.h"
#include "game/economy/pickups/MoneyPickup.h"
#include "game/economy/pickups/QuestPickUp.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/pool/PoolManager.h"

namespace Game::PickUps {

using namespace Engine;
using GlobalComponent::PoolManager;

namespace {

/// The first of the templates that is a `Kind` and passes the test. Throws the complaint when there is none.
template <class Kind>
Ref<PickUp> Choose(const std::vector<Ref<PickUp>>& templates, const std::string& complaint,
                   const std::function<bool(const Kind&)>& fits = {}) {
    for (const Ref<PickUp>& candidate : templates) {
        // Without a test the first template of the kind wins, so the order of Pickups matters.
        if (const auto kind = candidate.As<Kind>(); kind && (!fits || fits(*kind))) return candidate;
    }
    throw std::runtime_error(complaint);
}

}  // namespace

Ref<PickUpManager> PickUpManager::Instance() {
    // Stands in while no manager has woken, so callers need no null check; it is never deleted.
    static PickUpManager& empty = *new PickUpManager;
    return instance ? instance : Ref(&empty);
}

void PickUpManager::WhenAwake() {
    instance = this;
}

void PickUpManager::GenerateMoneyOnPoint(Vec3 position) {
    PlacePickupPrefab(Choose<MoneyPickup>(Pickups, "Pickup Money not assigned!"), position);
}

void PickUpManager::GenerateBulletsOnPoint(Vec3 position, Weapons::AmmoTypes bulletsType) {
    const std::string complaint = "Pickup bullets for weapon " + EnumName(bulletsType) + " not assigned!";
    PlacePickupPrefab(Choose<BulletsPickup>(Pickups, complaint,
                                            [&](const BulletsPickup& box) { return box.BulletType == bulletsType; }),
                      position);
}

void PickUpManager::GenerateEnergyOnPoint(Vec3 position) {
    // Searches a reversed copy, so the last energy template wins here, not the first as elsewhere.
    PlacePickupPrefab(Choose<EnergyPickup>({Pickups.rbegin(), Pickups.rend()}, "Energy prefab not assigned!"),
                      position);
}

void PickUpManager::GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType) {
    constexpr std::array Sizes{HealthPackType::Small, HealthPackType::Medium, HealthPackType::Large};
    // Random is settled once, before the search, so the templates are all tested against the same
    // size; a drawn size without a template throws.
    const HealthPackType size = healthPackType == HealthPackType::Random ? Random::Pick(Sizes) : healthPackType;
    const std::string complaint = "Pickup for Helathpack type of " + EnumName(healthPackType) + " not assigned!";
    PlacePickupPrefab(
        Choose<HealthPickup>(Pickups, complaint, [&](const HealthPickup& pack) { return pack.HealthPackType == size; }),
        position);
}

void PickUpManager::GenerateBodyArmorOnPoint(Vec3 position) {
    PlacePickupPrefab(Choose<BodyArmorPickUp>(Pickups, "Pickup BodyArmor not assigned!"), position);
}

void PickUpManager::PlacePickupPrefab(Ref<PickUp> pickupPrefab, Vec3 position) {
    RegisterPickup(PoolManager::Instance()->GetFromPool(pickupPrefab, position));
}

void PickUpManager::RegisterPickup(Ref<PickUp> pickUp) {
    // One that was pooled by someone else and has come out again must not be listed twice.
    std::erase_if(dropedPickup, [&](const Ref<PickUp>& dropped) { return !dropped || dropped == pickUp; });
    // With a limit of 3 and A, B and C placed, registering D retires A and leaves B, C, D.
    if (SizeOf(dropedPickup) >= MaxPlacedPickups) {
        const Ref<PickUp> oldest = dropedPickup.front();
        dropedPickup.erase(dropedPickup.begin());
        // Retired counts as taken, so PickupWasTaked answers true for it.
        takedPickup.insert(oldest);
        // Whoever takes this object after its next use must not set off the old dropper's
        // callback.
        oldest->onPickUpCallBack = nullptr;
        PoolManager::Instance()->ReturnToPool(oldest);
    }
    dropedPickup.push_back(pickUp);
    // Clears the mark that an earlier take left on a reused object.
    takedPickup.erase(pickUp);
}

bool PickUpManager::PickupWasTaked(Ref<PickUp> pickUp) const {
    return takedPickup.contains(pickUp);
}

void PickUpManager::OnTakedPickup(Ref<PickUp> pickUp) {
    // Kinds without an entry in SoundOf, such as energy, give null and stay silent here.
    if (const auto sound = SoundOf(pickUp))
        GlobalComponent::PointSoundManager::Instance()->PlaySoundAtPoint(pickUp->Object().Position(), sound);
    takedPickup.insert(pickUp);
    RemoveFirst(dropedPickup, pickUp);
}

Ref<AudioClip> PickUpManager::SoundOf(Ref<PickUp> pickUp) const {
    if (pickUp.Is<MoneyPickup>()) return MoneyPickupSound;
    if (pickUp.Is<BulletsPickup>()) return BulletsPickupSound;
    if (pickUp.Is<HealthPickup>()) return HealthPackPickupSound;
    if (pickUp.Is<QuestPickUp>()) return QuestItemPickupSound;
    return pickUp.Is<CollectionPickup>() ? CollectionItemPickupSound : nullptr;
}

}  // namespace Game::PickUps
