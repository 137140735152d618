/*
 * Declares one component through which the game sets pickups down at a point and asks whether a
 * pickup was already taken. The templates and sounds are public fields, to be filled from outside
 * the class. Two private containers hold the state behind the calls: the drops in order of age,
 * and the set of taken pickups. Callers reach the manager through Instance.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/math/Vec3.h"
#include "game/combat/kinds/AmmoTypes.h"

namespace Game::Items {
class GameItem;
}

namespace Game::PickUps {

class PickUp;

/// Drops pickups, limits how many lie about, and remembers which were taken.
class PickUpManager : public Engine::Component {
public:
    enum class PickupType { Money, Bullets, HealthPack, QuestItem, EnegryPack, Weapon, Collection };
    // Random is -1, so the real sizes count from zero: Small is 0, Medium 1, Large 2. A new size
    // goes after Large to keep those numbers, and must also be added by hand to the describe line
    // below.
    enum class HealthPackType { Random = -1, Small, Medium, Large };
    BOOST_DESCRIBE_NESTED_ENUM(HealthPackType, Random, Small, Medium, Large)

    static constexpr int MaxPlacedPickups = 20;
    // Unlike the limit above, these two bounds are variables, shared by the whole program and open
    // to change while it runs.
    static inline int MinMoney = 80;
    static inline int MaxMoney = 120;

    std::vector<Engine::Ref<PickUp>> Pickups;  ///< Templates.
    Engine::Ref<Engine::AudioClip> MoneyPickupSound;
    Engine::Ref<Engine::AudioClip> BulletsPickupSound;
    Engine::Ref<Engine::AudioClip> HealthPackPickupSound;
    Engine::Ref<Engine::AudioClip> QuestItemPickupSound;
    Engine::Ref<Engine::AudioClip> WeaponItemPickupSound;
    Engine::Ref<Engine::AudioClip> CollectionItemPickupSound;
    Engine::Ref<Items::GameItem> HealthKitGameItem;
    Engine::Ref<Items::GameItem> BodyArmorGameItem;

    /// An empty manager stands in until the scene's has woken.
    static Engine::Ref<PickUpManager> Instance();

    void GenerateMoneyOnPoint(Engine::Vec3 position);
    void GenerateBulletsOnPoint(Engine::Vec3 position, Weapons::AmmoTypes bulletsType);
    void GenerateEnergyOnPoint(Engine::Vec3 position);
    void GenerateHealthPackOnPoint(Engine::Vec3 position, HealthPackType healthPackType = HealthPackType::Random);
    void GenerateBodyArmorOnPoint(Engine::Vec3 position);
    void PlacePickupPrefab(Engine::Ref<PickUp> pickupPrefab, Engine::Vec3 position);
    void RegisterPickup(Engine::Ref<PickUp> pickUp);
    bool PickupWasTaked(Engine::Ref<PickUp> pickUp) const;
    void OnTakedPickup(Engine::Ref<PickUp> pickUp);

    void WhenAwake() override;

private:
    Engine::Ref<Engine::AudioClip> SoundOf(Engine::Ref<PickUp> pickUp) const;

    // Belongs to the class, while the two containers below belong to an object, so another manager
    // starts with its own empty record of drops and taken pickups.
    static inline Engine::Ref<PickUpManager> instance;

    std::vector<Engine::Ref<PickUp>> dropedPickup;  ///< Oldest first.
    Engine::OrderedSet<Engine::Ref<PickUp>> takedPickup;
};

}  // namespace Game::PickUps
