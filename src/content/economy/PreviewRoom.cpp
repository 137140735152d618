#include <cmath>
#include <numbers>

#include "content/economy/Shop.h"
#include "content/hero/Hero.h"
#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/people/Cast.h"
#include "content/people/Graphs.h"
#include "content/people/Skeleton.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/preview/PrevewAnimationController.h"
#include "game/economy/preview/PreviewIKHandler.h"
#include "game/economy/preview/PreviewManager.h"
#include "game/economy/preview/PreviewRotator.h"
#include "game/economy/preview/PreviewStuffHelper.h"
#include "game/player/appearance/CharacterEquipController.h"

namespace Content {

using namespace Engine;
using namespace Game::Shop;

namespace {

constexpr Vec3 RoomPlace{0, 600, 60};  ///< Clear of the shop screen's room.
constexpr float Aspect = 16.0f / 9;
constexpr float IdleTurn = 0.15f;  ///< Degrees per frame.
constexpr float GlideSpeed = 6;    ///< Shares of the way per second.
constexpr int FadeSpeed = 3;
constexpr float Facing = 180;  ///< What stands at a place faces the cameras, which look along +z.

// The places, in metres from the room's middle. The cameras stand on the -z side.
constexpr Vec3 WardrobePlace{0, 0, 0};
constexpr Vec3 WeaponryPlace{5, 0, 0};
constexpr Vec3 HeldOffset{0.1f, 1.2f, 0.15f};  ///< From the dummy: his chest and the weapon in his right hand.
constexpr Vec3 GaragePlace{-8, 0, 2};
constexpr Vec3 GarageDummyPlace{-5.8f, 0, 3.6f};
constexpr Vec3 CounterPlace{10, 0, 0.4f};
constexpr Vec3 CounterSize{2.2f, 1, 0.8f};

float HalfHeightAt(float distance) {
    return distance * std::tan(PreviewLens / 2 * std::numbers::pi_v<float> / 180);
}

/// What fits `room` metres across the view with the margin is this far away.
float DistanceFor(float room, float margin) {
    return room * margin / 2 / HalfHeightAt(1);
}

/// Builds the places of the room, and notes each in the manager's tables.
class Layout {
public:
    Layout(PreviewManager& manager, Ref<SceneObject> room, Vec2 openMiddle)
        : manager(manager), room(room), openMiddle(openMiddle) {}

    /// A camera place `distance` metres from `subject`, towards `from`. It is turned so that the subject shows in the
    /// middle of the open part of the page, which is not the middle of the screen.
    void View(PreviewCameraPositions position, Vec3 subject, Vec3 from, float distance) {
        const Vec3 place = subject + from.Normalized() * distance;
        const Vec3 forward = (subject - place).Normalized();
        const Vec3 right = Vec3::Cross(Vec3::Up, forward).Normalized();
        const Vec3 up = Vec3::Cross(forward, right);
        const float halfHeight = HalfHeightAt(distance);
        const Vec3 aim = subject - right * (openMiddle.x * halfHeight * Aspect) - up * (openMiddle.y * halfHeight);
        const auto marker = room->AddChild(Name(position), place, Quat::LookRotation(aim - place));
        manager.CamPositionsToTransforms.push_back({position, marker});
    }

    Ref<SceneObject> Dummy(PreviewDummyPositions position, Vec3 place, float yaw = Facing) {
        const auto marker = room->AddChild("Dummy at " + EnumName(position), place, Quat::FromYaw(yaw));
        manager.DummyPositionsToTransforms.push_back({position, marker});
        return marker;
    }

    Ref<SceneObject> Item(PreviewItemPositions position, Vec3 place, float yaw = Facing) {
        const auto marker = room->AddChild("Goods at " + EnumName(position), place, Quat::FromYaw(yaw));
        manager.ItemPositionsToTransforms.push_back({position, marker});
        return marker;
    }

private:
    static std::string Name(PreviewCameraPositions position) { return "View of " + EnumName(position); }

    PreviewManager& manager;
    Ref<SceneObject> room;
    Vec2 openMiddle;
};

/// Under the goods: a lit ring on the floor, or a table top.
void AddPlinth(Ref<SceneObject> place, float radius) {
    MeshBuilder ring;
    ring.Paint(Palette::Gold).Torus({0, 0.02f, 0}, Vec3::Up, radius, 0.04f, 32);
    AddMesh(place, "Ring", ring.Build("Preview ring"), {}, {Materials::Glowing()})->Shadows = ShadowCasting::Off;
}

void AddCounter(Ref<SceneObject> room) {
    MeshBuilder counter;
    counter.Paint(Palette::Wood).BevelledBox({0, CounterSize.y / 2, 0}, CounterSize, 0.04f);
    counter.Paint(Palette::Steel)
        .Box({0, CounterSize.y + 0.01f, 0}, {CounterSize.x + 0.1f, 0.02f, CounterSize.z + 0.1f});
    AddMesh(room->AddChild("Counter", CounterPlace), "Counter", counter.Build("Preview counter"));
}

/// The hero's double, which the room dresses in the goods and poses.
Ref<SceneObject> AddDummy(Ref<SceneObject> room) {
    const auto dummy = room->AddChild("Dummy");
    const auto wardrobe = dummy->AddComponent<Kr::Scripts::CharacterEquipController>();
    Dress(*wardrobe, dummy, People::Cast::Hero());
    People::AddHumanAnimator(dummy, People::PreviewGraph())->UnscaledTime = true;
    dummy->AddComponent<PrevewAnimationController>();

    // The mounts are where the hero has them.
    const auto head = People::FindBone(dummy, HumanBone::Head);
    const auto mounts = dummy->AddComponent<PreviewStuffHelper>();
    mounts->HatPlaceholder = head->AddChild("HatPlaceholder");
    mounts->GlassPlaceholder = head->AddChild("GlassPlaceholder");
    mounts->MaskPlaceholder = head->AddChild("MaskPlaceholder");
    mounts->PreviewWeaponPlaceholder = People::AddHolder(dummy, People::Side::Right, "PreviewWeaponPlaceholder");
    // A gun in his hand leads these two, and his left hand goes to it.
    const auto hands = dummy->AddComponent<PreviewIKHandler>();
    hands->leftIKHandTarget = dummy->AddChild("Left hand target");
    hands->leftIKHandHint = dummy->AddChild("Left elbow hint");
    return dummy;
}

}  // namespace

void AddPreviewRoom(CityStage& stage, Vec2 openMiddle) {
    const auto root = SceneObject::Create("Preview room");
    root->SetPosition(RoomPlace);
    AddShopHall(root);
    AddCounter(root);

    const auto manager = stage.AddManager<PreviewManager>("Preview");
    manager->ShopObject = root;
    manager->CameraLerpMult = GlideSpeed;
    manager->FadeOutSpeedMultipler = FadeSpeed;
    manager->UseFadeOut = true;
    manager->PreviewDummy = AddDummy(root);

    Layout layout(*manager, root, openMiddle);
    using enum PreviewCameraPositions;
    const Vec3 held = WeaponryPlace + Quat::FromYaw(Facing) * HeldOffset;
    const Vec3 onCounter = CounterPlace + Vec3{0, CounterSize.y + 0.02f, -0.1f};
    layout.View(Wardrobe, WardrobePlace + Vec3{0, 1, 0}, {0, 0.08f, -1}, 5);
    layout.View(WardrobeHead, WardrobePlace + Vec3{0, 1.62f, 0}, {0, 0.1f, -1}, 2.2f);
    layout.View(WardrobeLegs, WardrobePlace + Vec3{0, 0.5f, 0}, {0, 0.15f, -1}, 2.6f);
    layout.View(Weaponry, held, {-0.5f, 0.15f, -1}, DistanceFor(HeldRoom, PreviewMargin));
    layout.View(Garage, GaragePlace + Vec3{0, 0.8f, 0}, {0.3f, 0.3f, -1}, DistanceFor(GarageRoom, PreviewMargin));
    layout.View(GarageRobot, GaragePlace + Vec3{0, 1.5f, 0}, {0.3f, 0.2f, -1},
                DistanceFor(GarageRoom, PreviewMargin) + 1);
    layout.View(Counter, onCounter + Vec3{0, 0.3f, 0.2f}, {0, 0.2f, -1}, 3.2f);
    layout.View(CounterHigh, onCounter + Vec3{0, 0.5f, 0.4f}, {0, 0.3f, -1}, 3.2f);

    AddPlinth(layout.Dummy(PreviewDummyPositions::Wardrobe, WardrobePlace), 0.6f);
    AddPlinth(layout.Dummy(PreviewDummyPositions::Weaponry, WeaponryPlace), 0.6f);
    layout.Dummy(PreviewDummyPositions::Garage, GarageDummyPlace, 200);
    // Behind the counter.
    layout.Dummy(PreviewDummyPositions::None, CounterPlace + Vec3{0, 0, 0.9f});
    layout.Item(PreviewItemPositions::None, onCounter);
    const auto turntables = std::vector{layout.Item(PreviewItemPositions::Counter, onCounter),
                                        layout.Item(PreviewItemPositions::Garage, GaragePlace, 150)};
    AddPlinth(root->AddChild("Garage glow", GaragePlace), 3.2f);

    const auto rotator = manager->Object().AddComponent<PreviewRotator>();
    rotator->normalRotationSpeed = IdleTurn;
    rotator->RotatableTransforms = turntables;

    const auto view = root->AddChild("Camera");
    manager->PreviewCamera = view->AddComponent<Camera>();
    manager->PreviewCamera->FieldOfView = PreviewLens;
    manager->PreviewCamera->CullingMask = LayerMask::Of({Layer::Ui});
    manager->PreviewCamera->Clear = ClearMode::Color;
    manager->PreviewCamera->Background = ShopHallColor;
    manager->PreviewCamera->Depth = -2;
    // It starts where the store's first look is, at the weapons.
    const auto first = manager->GetTransform(Weaponry);
    view->SetPosition(first->Position());
    view->SetRotation(first->Rotation());

    root->SetLayerOfTree(Layer::Ui);
    root->SetActive(false);
}

}  // namespace Content
