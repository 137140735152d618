/*
 * Puts pads about the city that give money, health or a rented car for a video. `AddPad` builds
 * what they have in common and returns the sign; the builder of each kind climbs from the sign to
 * its parent, the pad, and adds the game's component there, beside the trigger. `AddAdPickups`
 * picks the places, after making the HUD manager's object a canvas for the coins.
 */
#include "content/city/Places.h"
#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/services/Advertising.h"
#include "content/ui_kit/Painter.h"
#include "content/ui_kit/UiKit.h"
#include "content/vehicles/Vehicles.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/services/offers/WatchToCollectCash.h"
#include "game/services/offers/WatchToHeal.h"
#include "game/services/offers/WatchToRentCar.h"
#include "game/ui/effects/CircleHighlight.h"
#include "game/ui/hud/HUDManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/ui_effects/Attractor.h"
#include "packages/ui_effects/ParticleBurst.h"
#include "packages/ui_effects/Shaders.h"

namespace Content {

using namespace Engine;
using Places::Venue;

namespace {

// The radius of the ring, the pulse and the trigger alike, so that a pad reacts where it is lit.
constexpr float Reach = 0.8f;   ///< Metres.
constexpr int CoinsOrder = 50;  ///< Above the city's canvas.

/// A play button over the name of what the video buys.
Ref<Sprite> SignSprite(const std::string& prize, Color color) {
    // Coordinates run from 0 to 100 whatever the size in pixels. The inner box is 4 units smaller
    // on each side, which leaves a frame of that width in `color`.
    return Ui::PaintSprite("Video for " + prize, 192, 192, [=](Ui::Painter& p) {
        p.Ink(color).Box({2, 2}, {98, 98}, 16).Ink(Ui::Palette::Panel).Box({6, 6}, {94, 94}, 13);
        p.Ink(color).Box({26, 16}, {74, 52}, 8).Ink(Palette::White).Polygon({{44, 25}, {60, 34}, {44, 43}}, 1);
        p.Text({50, 73}, 21, prize);
    });
}

/// A lit pad with a trigger, under a sign that faces the camera. Gives the sign.
Ref<ParticleEmitter> AddPad(Ref<SceneObject> parent, std::string name, const Pose& place) {
    // One mesh serves all pads. Raised by the tube's own radius of 0.05, the ring rests on the
    // ground and does not sink half into it.
    static const Ref<Mesh> ring =
        MeshBuilder().Paint(Palette::Yellow).Torus({0, 0.05f, 0}, Vec3::Up, Reach, 0.05f, 20).Build("Pad");
    const auto pad = parent->AddChild(std::move(name), place.Position, place.Rotation);
    ShowMesh(pad, ring, {Materials::Glowing()});
    // A ring of light swells from the middle of the pad and fades, again and again, to draw the eye to it.
    const auto glow = pad->AddChild("Pulse", Vec3::Up * 0.04f, Quat::FromEuler(90, 0, 0));
    // Twice the radius makes the pulse 1.6 m across, as wide as the ring.
    glow->SetLocalScale(Vec3::One * Reach * 2);
    // Each pad has a material of its own, so that a change to one pulse leaves the others alone.
    const auto pulse = Material::Create(UiEffects::Shaders::Pulse());
    pulse->SetMainColor(Palette::Yellow);
    glow->AddComponent<CircleHighlight>()->m_Renderer = ShowMesh(glow, Mesh::Quad(), {pulse});
    // Raised by 1 m, the sphere spans the heights from 0.2 to 1.8 m, where a standing body meets
    // it.
    MakeTriggerSphere(pad, Layer::Zone, Reach, Vec3::Up);
    // An emitter serves as a billboard: a single burst of one particle that stays put and lives
    // for 1e9 seconds, over thirty years. The caller provides its picture.
    return pad->AddChild("Sign", Vec3::Up * 1.2f)->AddComponent<ParticleEmitter>([](ParticleEmitter& sign) {
        constexpr float ForEver = 1e9f;
        sign.Looping = false;
        sign.Rate = 0;
        sign.Burst = sign.MaxParticles = 1;
        sign.Lifetime = {ForEver, ForEver};
        sign.Speed = {0, 0};
        sign.Size = {1, 1};
    });
}

Ref<SceneObject> MakeCoins() {
    const auto coins = Ui::Frame(SceneObject::CreateTemplate("Coins"));
    const auto burst = coins.Add<UiEffects::ParticleBurst>();
    burst->Sprite = Ui::IconSprite(Ui::Icon::Coin);
    // The target is a child of the coins themselves, so the template needs nothing from the scene.
    burst->Target = coins.Object()->AddChild("Purse")->AddComponent<UiEffects::Attractor>();
    return coins;
}

void AddCash(Ref<SceneObject> parent, const Pose& place) {
    static const Ref<SceneObject> coins = MakeCoins();
    const auto sign = AddPad(parent, "Cash for a video", place);
    const auto pickup = sign->Object().Parent()->AddComponent<WatchToCollectCash>();
    pickup->frameText = sign;
    pickup->AttractorGO = coins;
    pickup->priceValue = {500, 1000, 2000};
    // `price` runs parallel to `priceValue`: index 1 is 1000 in one and the sign "$1000" in the
    // other. The sign gets no picture here, unlike those of the other pads; the component holds it
    // as `frameText`.
    for (const int amount : pickup->priceValue)
        pickup->price.push_back(SignSprite(fmt::format("${}", amount), Palette::Green));
}

void AddHealing(Ref<SceneObject> parent, const Pose& place) {
    const auto sign = AddPad(parent, "Health for a video", place);
    sign->Sprite = SignSprite("HEAL", Palette::Red);
    sign->Object().Parent()->AddComponent<WatchToHeal>()->heal = 250;
}

void AddRental(Ref<SceneObject> parent, const Pose& place) {
    using enum Vehicles::VehicleList;
    const auto sign = AddPad(parent, "Car for a video", place);
    sign->Sprite = SignSprite("CAR", Palette::Blue);
    sign->Object().Parent()->AddComponent<WatchToRentCar>()->vehicles = {Vehicles::Prefab(SportsCar),
                                                                         Vehicles::Prefab(Sedan)};
}

}  // namespace

void AddAdPickups(CityStage& stage) {
    // The coins fly over the HUD manager's object, so that has to cover the screen.
    Ui::CanvasOn(FindInScenes<Kr::Scripts::HUDManager>(Inactive::Include)->Object(), CoinsOrder);

    const auto pickups = stage.Managers->AddChild("Ad pickups");
    for (const Places::Landmark& station : Places::LandmarksOf(Venue::Metro)) {
        AddCash(pickups, station.Forecourt(3, 7.5f));
        AddHealing(pickups, station.Forecourt(3, -7.5f));
    }
    // A car is put down 3 m to the right of its pad: here, in the road by the kerb.
    for (const Venue venue : {Venue::Casino, Venue::Club}) {
        const Pose kerb = Places::RentalKerb(venue);
        const Quat against = kerb.Rotation * Quat::FromYaw(180);
        // Take a kerb with no rotation: `against` faces the other way, its right is -X, and the
        // pad lands 3 m along +X. Three metres to the pad's right is then the kerb's own position,
        // where the car belongs. `KerbHeight` lifts the pad from the road to the pavement.
        AddRental(pickups, {kerb.Position - against * Vec3::Right * 3 + Vec3::Up * CityPlan::KerbHeight, against});
    }
}

}  // namespace Content
