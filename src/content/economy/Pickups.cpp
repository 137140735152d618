/*
 * Makes the templates of what can be picked up and gives them to the managers that drop or place
 * them. MakePickup builds the common body, a model to turn, a glitter and a trigger, and the
 * callers add the shape and the kind. AddPickups hands loose drops to PickUpManager, then
 * AddCollectibles sets out the collection pieces at fixed spots in the city. Templates are kept in
 * statics, so they are built once and shared by later calls.
 */
#include "content/economy/Pickups.h"

#include "content/city/CityPlan.h"
#include "content/combat/Effects.h"
#include "content/combat/Weapons.h"
#include "content/economy/SupplyModels.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/sounds/Sounds.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "game/city/props/ObjectRespawner.h"
#include "game/economy/equipment/BodyArmorManager.h"
#include "game/economy/items/GameItemBodyArmor.h"
#include "game/economy/items/GameItemHealth.h"
#include "game/economy/pickups/BodyArmorPickUp.h"
#include "game/economy/pickups/BulletsPickup.h"
#include "game/economy/pickups/CollectionPickup.h"
#include "game/economy/pickups/EnergyPickup.h"
#include "game/economy/pickups/HealthPickup.h"
#include "game/economy/pickups/MoneyPickup.h"

namespace Content {

using namespace Engine;
using Game::GlobalComponent::CollectionPickUpsManager;
using Game::GlobalComponent::ObjectRespawner;
using namespace Game::PickUps;

namespace {

// Model, glitter and trigger share this offset, so they stay together half a metre above the
// ground point.
constexpr Vec3 Hover{0, 0.5f, 0};
constexpr float Reach = 0.8f;  ///< Metres.

/// A template whose `RotateCenter` is still bare.
template <class Kind>
Ref<Kind> MakePickup(std::string name, Color glitter) {
    const auto root = SceneObject::CreateTemplate(std::move(name));
    const auto pickup = root->AddComponent<Kind>();
    pickup->RotateCenter = root->AddChild("Model", Hover);
    const auto sparkle = AddPlume(root, Plume::Glitter, Hover, 0.6f);
    sparkle->Tint = glitter;
    sparkle->Rate = 6;
    // The trigger is on the root and not on the model, so it doesn't depend on the shape shown.
    MakeTriggerSphere(root, Layer::Zone, Reach, Hover);
    return pickup;
}

template <class Kind>
Ref<Kind> MakePickup(const std::string& name, Color glitter, const MeshBuilder& model) {
    // The model hangs under RotateCenter, so it turns while the root stays still.
    const auto pickup = MakePickup<Kind>(name, glitter);
    ShowMesh(pickup->RotateCenter, model.Build(name));
    return pickup;
}

MeshBuilder Banknotes() {
    MeshBuilder m;
    // The cream band is a centimetre thicker and deeper than the green wad, so it stands out by 5
    // millimetres on each side and their faces don't coincide.
    m.Push({}, {-50, 0, 0}).Paint(Palette::Green).Box({}, {0.44f, 0.09f, 0.22f});
    m.Paint(Palette::Cream).Box({}, {0.09f, 0.1f, 0.23f}).Pop();
    return m;
}

MeshBuilder Bolt() {
    MeshBuilder m;
    // The outline is the same when turned half way round: each of its first three points has its
    // opposite among the last three. That keeps the bolt balanced about the centre it turns on.
    m.Paint(Palette::Yellow)
        .Extrusion(
            {{-0.08f, -0.28f}, {0.16f, 0.06f}, {0.02f, 0.06f}, {0.08f, 0.28f}, {-0.16f, -0.06f}, {-0.02f, -0.06f}},
            0.07f);
    return m;
}

std::vector<Ref<PickUp>> MakeDrops() {
    using enum PickUpManager::HealthPackType;
    std::vector<Ref<PickUp>> drops{MakePickup<MoneyPickup>("Money", Palette::Lime, Banknotes()),
                                   MakePickup<BodyArmorPickUp>("Armour plate", Palette::SkyBlue, ArmourPlate()),
                                   MakePickup<EnergyPickup>("Energy", Palette::Yellow, Bolt())};
    // The three kits share a name and a model, and differ in the size of the box and the type that
    // tells them apart.
    for (const auto& [type, size] : {std::pair(Small, 0.7f), {Medium, 0.85f}, {Large, 1.0f}}) {
        const auto kit = MakePickup<HealthPickup>("Health kit", Palette::White, FirstAidBox(size));
        kit->HealthPackType = type;
        drops.push_back(kit);
    }
    for (const AmmoListing& ammo : AmmoListings()) {
        // Ammunition brings a finished model, so the bare form of MakePickup is used and the model
        // is put under RotateCenter afterwards.
        const auto box = MakePickup<BulletsPickup>(ammo.Name, ammo.Tint);
        box->BulletType = ammo.Type;
        Instantiate(AmmoModel(ammo.Type), box->RotateCenter);
        drops.push_back(box);
    }
    return drops;
}

/// One template for each set.
std::vector<Ref<SceneObject>> MakeCollectibles() {
    using enum CollectionPickUpsManager::CollectionTypes;
    MeshBuilder crystal, ring, egg;
    crystal.Paint(Palette::Pink).Lathe({0, -0.35f, 0}, {{0, 0}, {0.25f, 0.4f}, {0, 0.8f}}, 5);
    ring.Paint(Palette::Teal).Torus({}, Vec3::Forward, 0.3f, 0.08f);
    egg.Paint(Palette::Gold).Ellipsoid({}, {0.26f, 0.36f, 0.26f});
    std::vector<Ref<SceneObject>> pieces;
    // The tuples hold pointers, which saves copying the builders. They stay valid because the
    // builders outlive the loop.
    for (const auto& [set, name, model] : {std::tuple(Velmo, "Velmo crystals", &crystal),
                                           {Tarvic, "Tarvic rings", &ring},
                                           {Gildegg, "Gildeggs", &egg}}) {
        const auto piece = MakePickup<CollectionPickup>(name, Palette::Lamp, *model);
        piece->CollectionType = set;
        piece->m_ShowedName = name;
        piece->collectionPickupSound = SoundClip(Sound::Collectible);
        pieces.push_back(piece->Object());
    }
    return pieces;
}

/// On the pavements, spread over the city. The save goes by the order of the spots.
void AddCollectibles(CityStage& stage) {
    constexpr std::size_t PiecesInASet = 6;
    static const auto pieces = MakeCollectibles();
    auto blocks = CityPlan::Blocks();
    // Blocks on the edge of the city are left out before the spots are shared out, so at least one
    // inner block must remain.
    std::erase_if(blocks, [](const CityPlan::Block& block) { return block.IsEdge(); });

    const auto spots = stage.Scenery->AddChild("Collectibles");
    const std::size_t count = PiecesInASet * pieces.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Scaling the index spreads the spots evenly over the list: with 3 sets there are 18
        // spots, and 36 blocks would give 0, 2, 4 and so on up to 34. The result is always below
        // the number of blocks.
        const Rect& outline = blocks.at(index * blocks.size() / count).Outline;
        const auto spot = spots->AddChild("Spot", {outline.x + 2.5f, CityPlan::KerbHeight, outline.y + 14});
        // The sets take turns, so the first one gets spots 0, 3, 6 and so on, and each ends up
        // with six pieces in different parts of the city.
        spot->AddComponent<ObjectRespawner>()->ObjectPrefab = pieces[index % pieces.size()];
    }
    stage.AddManager<CollectionPickUpsManager>("Collections")->collectionsContainer = spots;
}

}  // namespace

void AddPickups(CityStage& stage) {
    static const std::vector<Ref<PickUp>> drops = MakeDrops();
    const auto manager = stage.AddManager<PickUpManager>("Pickups");
    manager->Pickups = drops;
    manager->MoneyPickupSound = SoundClip(Sound::Coin);
    manager->BulletsPickupSound = SoundClip(Sound::Ammo);
    manager->HealthPackPickupSound = SoundClip(Sound::Heal);
    manager->QuestItemPickupSound = SoundClip(Sound::QuestItem);
    manager->WeaponItemPickupSound = SoundClip(Sound::DrawWeapon);
    manager->CollectionItemPickupSound = SoundClip(Sound::Collectible);
    // Both entries are looked up among the managers, so the catalogue has to be added before the
    // pickups.
    manager->HealthKitGameItem = stage.Managers->GetComponentInChildren<Game::Items::GameItemHealth>();
    manager->BodyArmorGameItem = stage.Managers->GetComponentInChildren<Game::Items::GameItemBodyArmor>();
    stage.AddManager<Prefabs::Effects::PowerShield::BodyArmorManager>("Armour");
    AddCollectibles(stage);
}

}  // namespace Content
