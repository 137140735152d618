/*
 * Fills the store's catalogue with clothes and vehicles, and dresses weapon entries for show. The
 * goods are written as rows of plain data. A loop turns each row into an entry under its division,
 * then gives it an icon, a lens, a camera place and a pose for the preview dummy. Framing is
 * computed from the measured bounds of the model, so a new vehicle or weapon needs no camera
 * numbers of its own. The parent must already stand under an ItemsManager, which AddItem searches
 * for ids that are taken.
 */
#include "content/economy/Goods.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/combat/WeaponTable.h"
#include "content/economy/Shop.h"
#include "content/kit/Materials.h"
#include "content/kit/Models.h"
#include "content/people/Cast.h"
#include "content/people/Person.h"
#include "content/vehicles/Vehicles.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/player/posing/PreviewHandTarget.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Content {

using namespace Engine;
using namespace Game::Items;
using Game::Vehicle::VehicleList;
using People::Looks;

namespace {

// The box round the whole model, inactive parts included. It grows from the first renderer's box
// and not from a default one, so nothing outside the model is counted. The model must have at
// least one MeshRenderer.
Bounds BoundsOf(const SceneObject& model) {
    const auto renderers = model.GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    Bounds bounds = renderers.at(0)->WorldBounds();
    for (const auto& renderer : renderers) bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

/// The field of view, in degrees, that shows `height` metres from `distance`.
float LensFor(float height, float distance) {
    // Half the height over the distance gives half the angle, and 360 / pi both doubles it and
    // turns it into degrees. For 2 metres seen from 1 metre, atan(1) is 45 degrees, so the lens is
    // 90.
    return std::atan(height / 2 / distance) * 360 / std::numbers::pi_v<float>;
}

struct Garment {
    int Id;
    std::string Name;
    std::string Description;
    int Price;
    Looks Style;  ///< Only what shows on the garment's own part counts.
};

using Game::Shop::PreviewCameraPositions;
using PreviewPose = PrevewAnimationController::PreviewAnimType;

/// Where the preview room's camera looks at a garment, and how the dummy shows it off.
struct Fitting {
    PreviewCameraPositions View;
    PreviewPose Pose;
};

// The hold settles the pose, except that shotguns are held like rifles and are told apart by their
// kind after the switch.
PreviewPose GunPose(const GunRow& gun) {
    switch (HoldOf(gun)) {
        case People::Hold::Pistol:
            return PreviewPose::Pistol;
        case People::Hold::Heavy:
            return PreviewPose::Minigun;
        case People::Hold::Launcher:
            return PreviewPose::RPG;
        case People::Hold::Rifle:
            break;
    }
    return gun.Kind == Game::Weapons::RangedWeaponType::Shotgun ? PreviewPose::Shotgun : PreviewPose::Rifle;
}

// Moves without a pose of their own, such as a plain punch, fall back to the general melee pose.
PreviewPose BlowPose(People::HeroEvent move) {
    switch (move) {
        case People::HeroEvent::Stab:
            return PreviewPose::Knife;
        case People::HeroEvent::Swing:
            return PreviewPose::BaseBoll;
        case People::HeroEvent::Chop:
            return PreviewPose::AXE;
        default:
            return PreviewPose::Melee;
    }
}

// Head garments leave the switch and take the last return, which also serves as the answer for a
// value outside the enum.
Fitting FittingOf(ClothesType type) {
    switch (type) {
        case ClothesType::Body:
            return {PreviewCameraPositions::Wardrobe, PreviewPose::Body};
        case ClothesType::Bottom:
            return {PreviewCameraPositions::WardrobeLegs, PreviewPose::Legs};
        case ClothesType::Head:
            break;
    }
    return {PreviewCameraPositions::WardrobeHead, PreviewPose::Idle};
}

/// The metres that the preview room's camera steps back from its place, so that `size` metres fit in its view
/// beside the store's panels. What needs no more than `room` metres is seen from the place itself.
float StepBack(float size, float room, float margin) {
    // Half of what doesn't fit, divided by the tangent of half the lens, is the extra distance,
    // and the margin stretches it. With a 90 degree lens and a margin of 1, a size of 6 in a room
    // of 4 gives (6 - 4) / 1 / 2, or 1 metre back. The lower limit of 0 keeps the camera from
    // moving closer for small goods.
    return std::max(0.0f, (size - room) / std::tan(PreviewLens / 2 * std::numbers::pi_v<float> / 180) / 2 * margin);
}

// The type, part and slot must describe the same place on the body. The type picks the camera and
// the pose, the part picks the mesh that is cut from the looks, and the slot is what the garment
// occupies.
void AddGarments(SceneObject& catalogue, ClothesType type, People::Part part, SkinSlot slot,
                 const std::vector<Garment>& rows) {
    const Looks hero = People::Cast::Hero();
    for (const Garment& row : rows) {
        // The garment is modelled on the hero's own build, skin and hair colour, so that it fits
        // and matches him. The haircut is left to the row, which is how the Shades bring their
        // quiff.
        Looks looks = row.Style;
        looks.Name = "Hero in " + row.Name;
        looks.Build = hero.Build;
        looks.Skin = hero.Skin;
        looks.HairColor = hero.HairColor;

        const auto item = AddItem<GameItemClothes>(catalogue, row.Id, ItemsTypes::Clothes, row.Name, row.Price);
        item->ShopVariables.Description = row.Description;
        item->clothesType = type;
        item->OccupiedSlots = {slot};
        // A hat or glasses of the garment's own stand where those worn on the head's mounts would, so putting one on
        // takes the other off and the two never show through each other.
        if (looks.OnHead != People::Hat::None) item->OccupiedSlots.push_back(SkinSlot::Hat);
        // A garment can hold several slots at once: the Fedora has both a hat and shades, so it
        // ends up with Head, Hat and Glass.
        if (looks.OnFace == People::FaceWear::Shades || looks.OnFace == People::FaceWear::Glasses)
            item->OccupiedSlots.push_back(SkinSlot::Glass);
        item->SkinMesh = People::PersonMesh(looks, part);
        item->SkinMaterials = {Materials::Character()};
        item->ShopVariables.ItemIcon = MeshIcon(row.Name, item->SkinMesh, {.ViewAngles = {8, 200, 0}});
        item->ShopVariables.fieldOfView = ShopLens;
        item->PreviewVariables.CameraPosition = FittingOf(type).View;
        item->PreviewVariables.DummyPosition = Game::Shop::PreviewDummyPositions::Wardrobe;
        item->PreviewVariables.PreviewAnimation = FittingOf(type).Pose;
    }
}

// One row of the vehicle list. A level of 0 is what a row gets when it names none.
struct VehicleOffer {
    int Id;
    VehicleList Model;
    std::string Name;
    std::string Description;
    int Price;
    int Paint;  ///< The one it comes in; below 0 it keeps its own colours.
    int Level = 0;
};

}  // namespace

// A division is an entry like the goods, with an id that must be free too, but it costs nothing
// and is marked as a division.
SceneObject& AddDivision(SceneObject& parent, int id, ItemsTypes type, const std::string& name, Ui::Icon icon) {
    const auto division = AddItem<GameItem>(parent, id, type, name, 0);
    division->ShopVariables.isDivision = true;
    division->ShopVariables.ItemIcon = Ui::IconSprite(icon);
    return division->Object();
}

void AddClothes(SceneObject& parent) {
    using namespace Palette;
    SceneObject& catalogue = AddDivision(parent, 804, ItemsTypes::Clothes, "Clothes", Ui::Icon::Shirt);
    using People::Bottom, People::FaceWear, People::Hat, People::Part, People::Top;
    // clang-format off
    AddGarments(catalogue, ClothesType::Body, Part::Body, SkinSlot::Body, {
        {400, "Plain Tee", "White cotton with a red collar. It goes with anything.", 150, {.Above = Top::TShirt, .TopColor = White, .Trim = Red}},
        {401, "Hoodie", "Warm, roomy, and the hood keeps the rain off.", 350, {.Above = Top::Hoodie, .TopColor = Green, .Trim = White}},
        {402, "Racing Jacket", "Red, with a white trim, cut for the fast lane.", 600, {.Above = Top::Jacket, .TopColor = Red, .Trim = White}},
        {403, "Dinner Suit", "Black, with gold trim, for the casino's best tables.", 1500, {.Above = Top::Suit, .TopColor = Ink, .Trim = Gold}},
        {404, "Field Vest", "Olive webbing with pockets for everything.", 2500, {.Above = Top::Armour, .TopColor = Olive, .Trim = Sand}},
        {405, "Night Suit", "Purple and yellow: the city knows who has come.", 4000, {.Above = Top::SuperSuit, .TopColor = Purple, .Trim = Yellow}}});
    // The ids of the three kinds start at 400, 420 and 440, which leaves room to add garments to
    // one without running into the next.
    AddGarments(catalogue, ClothesType::Bottom, Part::Bottom, SkinSlot::Thighs, {
        {420, "Beach Shorts", "Teal shorts and white trainers for the sea front.", 150, {.Below = Bottom::Shorts, .BottomColor = Teal, .Shoes = White}},
        {421, "Jeans", "Blue denim and brown shoes that never wear out.", 300, {.Below = Bottom::Trousers, .BottomColor = Blue, .Shoes = Brown}},
        {422, "Dress Trousers", "Sharp creases and polished black shoes.", 900, {.Below = Bottom::Trousers, .BottomColor = Ink, .Shoes = Ink}},
        {423, "Field Boots", "Olive trousers tucked into heavy boots.", 1400, {.Below = Bottom::Boots, .BottomColor = Olive, .Shoes = Charcoal}},
        {424, "Night Tights", "Purple tights and yellow boots, to match the Night Suit.", 2500, {.Below = Bottom::SuperSuit, .BottomColor = Purple, .Shoes = Yellow}}});
    AddGarments(catalogue, ClothesType::Head, Part::Head, SkinSlot::Head, {
        {440, "Ball Cap", "A red cap, peak to the front.", 120, {.OnHead = Hat::Cap, .HatColor = Red}},
        {441, "Shades", "Dark glasses and a quiff. Nobody sees where you look.", 250, {.Haircut = People::Hair::Quiff, .OnFace = FaceWear::Shades}},
        {442, "Ranch Hat", "A wide brim for wide streets.", 500, {.OnHead = Hat::Cowboy, .HatColor = Wood}},
        {443, "Fedora", "A black hat and dark glasses, for business after dark.", 800, {.OnFace = FaceWear::Shades, .OnHead = Hat::Fedora, .HatColor = Ink}},
        {444, "Field Helmet", "An olive helmet that has seen worse than this town.", 1200, {.OnHead = Hat::Helmet, .HatColor = Olive}}});
    // clang-format on
}

void AddVehiclesForSale(SceneObject& parent) {
    using enum VehicleList;
    SceneObject& catalogue = AddDivision(parent, 805, ItemsTypes::Vehicle, "Vehicles", Ui::Icon::Car);
    // The last numbers of a row are price, paint and unlock level. The Tank is the one that gives
    // a level, 10, and has a paint below 0.
    const std::vector<VehicleOffer> offers = {
        {500, Hatchback, "Hatchback", "Small enough to park anywhere.", 2000, 4},
        {501, Sedan, "Saloon", "Four doors and no surprises.", 3500, 1},
        {502, Van, "Van", "Slow to start and slow to stop.", 4500, 2},
        {503, Truck, "Lorry", "Other traffic is a matter of opinion.", 8000, 5},
        {504, SportsCar, "Sports Car", "Low, loud and gone.", 12000, 0},
        {520, Motorbike, "Cruiser", "Made for the coast road.", 3000, 3},
        {521, SportBike, "Sport Bike", "Hold on with both hands.", 7000, 7},
        {522, Bicycle, "Bicycle", "Never runs out of fuel.", 400, 0},
        {540, Tank, "Tank", "Always has the right of way.", 60000, -1, 10},
    };
    for (const VehicleOffer& offer : offers) {
        const auto item = AddItem<GameItemVehicle>(catalogue, offer.Id, ItemsTypes::Vehicle, offer.Name, offer.Price);
        item->VehiclePrefab = Vehicles::Prefab(offer.Model);
        item->levelUnlock = offer.Level;
        item->ShopVariables.Description = offer.Description;
        item->ShopVariables.ItemIcon = Vehicles::Icon(offer.Model);
        item->PreviewVariables.PreviewModel = Vehicles::Preview(offer.Model);
        // Length is measured along z, the way the vehicle faces, and serves both the shop lens and
        // the step back in the garage.
        const float length = BoundsOf(*item->PreviewVariables.PreviewModel).Size.z;
        // The lens shows the length with some air round it: a vehicle of 4 metres gets 4 * 1.3 +
        // 1.2, or 6.4 metres of view.
        item->ShopVariables.fieldOfView = LensFor(length * 1.3f + 1.2f, VehicleViewDistance);
        item->PreviewVariables.CameraPosition = Game::Shop::PreviewCameraPositions::Garage;
        item->PreviewVariables.DummyPosition = Game::Shop::PreviewDummyPositions::Garage;
        item->PreviewVariables.ItemPosition = Game::Shop::PreviewItemPositions::Garage;
        item->PreviewVariables.AdditionalCameraDistance = StepBack(length, GarageRoom, PreviewMargin);
        // What follows is about paint alone, so anything that all vehicles need must be set above
        // this line.
        if (offer.Paint < 0) continue;

        item->defaultCatalog = offer.Paint;
        // Each paint becomes a catalogue with one tint and one material, in the order of
        // Vehicles::Paints(). Reordering the paints would therefore change what the numbers in the
        // offers mean.
        for (const auto& paint : Vehicles::Paints()) item->catalogs.push_back({{{{0, paint.Tint}}}, paint.Material});
    }
}

void ExhibitWeapon(GameItem& item, Ref<SceneObject> model, WeaponId heldAs) {
    // Measured on the model itself, before it is copied into the exhibit and moved.
    const Bounds bounds = BoundsOf(*model);
    const auto exhibit = SceneObject::CreateTemplate(item.ShopVariables.Name + " exhibit");
    Instantiate(model, exhibit);
    // Moving the exhibit by the negated centre brings the middle of the model to the origin of
    // whatever holds it. A centre at (0, 0.1, 0.3) puts the exhibit at (0, -0.1, -0.3).
    exhibit->SetLocalPosition(-bounds.Center);
    item.PreviewVariables.PreviewModel = exhibit;
    // Guns are looked up first, then melee weapons. An id found in neither table leaves the pose
    // as it was, and the lens and distance are still set.
    if (const GunRow* gun = FindGunRow(heldAs)) {
        const People::Hold hold = HoldOf(*gun);
        item.PreviewVariables.PreviewAnimation = GunPose(*gun);
        // The grip and the elbow are children of the exhibit, so they shift along with the model
        // and their positions can be given in the weapon's own space.
        const auto grip = exhibit->AddChild("Left hand grip", People::LeftHandGrip(hold).Position);
        grip->AddComponent<IKanimations::PreviewHandTarget>()->LeftHandHintOnWeapon =
            exhibit->AddChild("Left elbow", People::LeftElbowOn(hold));
    } else if (const MeleeRow* blade = FindMeleeRow(heldAs)) {
        item.PreviewVariables.PreviewAnimation = BlowPose(blade->Move);
    }
    // The larger of height and length decides, with a fifth more and 15 centimetres on top: a
    // weapon 1 metre long gets 1.35 metres of view.
    item.ShopVariables.fieldOfView = LensFor(std::max(bounds.Size.y, bounds.Size.z) * 1.2f + 0.15f, WeaponViewDistance);
    // Held, its length and its height face the camera.
    item.PreviewVariables.AdditionalCameraDistance =
        StepBack(std::max({bounds.Size.y, bounds.Size.z}), HeldRoom, PreviewMargin);
}

}  // namespace Content
