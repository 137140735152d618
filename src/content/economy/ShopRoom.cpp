/*
 * Builds the room the shop's goods are shown in, far above the city: a round hall, a light, a
 * camera and three stages, for clothes, vehicles and weapons. Each stage gets a place for its
 * goods, a pivot, a viewpoint and a virtual camera, recorded in lists on RoomShop that run side by
 * side. The room holds the same variables as the shop screen for the chosen item, the paint and
 * looking round, so a choice reaches it without a call between them. The stages must be added in a
 * fixed order, and the whole tree is moved to the interface layer last, because the room's camera
 * draws that layer alone.
 */
#include "content/controls/Cameras.h"
#include "content/economy/Shop.h"
#include "content/hero/Hero.h"
#include "content/interface/Panels.h"
#include "content/kit/Daylight.h"
#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/people/Cast.h"
#include "content/people/Clips.h"
#include "content/people/Skeleton.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/economy/shop_screen/RoomShop.h"
#include "game/economy/shop_screen/ShopCharacterEquipController.h"
#include "game/economy/shop_screen/ShopPanel.h"
#include "packages/clip_player/ClipPlayer.h"
#include "packages/events/Variable.h"
#include "packages/virtual_camera/Brain.h"
#include "packages/virtual_camera/VirtualCamera.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;
using VirtualCameras::VirtualCamera;

namespace {

constexpr Vec3 RoomPlace{0, 600, 0};  ///< Above whatever could cast a shadow on it.
constexpr float RoomRadius = 16;
constexpr Vec3 WeaponPlace{0, 1.4f, 0};

}  // namespace

// The hall is a ring of 24 flat panels, one every 15 degrees. At a radius of 16 a panel must be
// about 4.21 wide to meet its neighbours (2 * 16 * tan 7.5°), so 4.4 lets them overlap a little.
// Change the radius or the number of bays and that width has to follow.
void AddShopHall(Ref<SceneObject> room) {
    constexpr int Bays = 24;
    MeshBuilder hall;
    MeshBuilder lights;
    // The floor reaches a metre past the walls, so no gap opens at their foot. It lies at -0.1,
    // which puts the top of the round platform at height 0, where the goods stand.
    hall.Paint(Palette::Slate).Disc({0, -0.1f, 0}, RoomRadius + 1, Vec3::Up, Bays);
    hall.Paint(Palette::Steel).Cylinder({0, -0.1f, 0}, Vec3::Zero, 4, 40);
    lights.Paint(Palette::Gold).Torus({0, -0.04f, 0}, Vec3::Up, 4, 0.05f, 40);
    // Turns what is painted next about the hall's middle: bay 6 gives 90 degrees. Each call needs
    // its own Pop, or the turns would add up.
    const auto around = [&](float bay) { lights.Push({}, {0, 360.0f * bay / Bays, 0}); };
    for (int bay = 0; bay < Bays; ++bay) {
        around(static_cast<float>(bay));
        lights.Paint(ShopHallColor).Panel({0, 6, RoomRadius}, {4.4f, 13}, {0, 0, -1});
        lights.Pop();
        // The strips light the joints between the panels. Down the middle of one, a strip would stand straight
        // behind whatever is on show, and read as a post stuck in it.
        around(static_cast<float>(bay) + 0.5f);
        lights.Paint(Palette::SkyBlue).Panel({0, 3.5f, RoomRadius - 0.1f}, {0.08f, 6}, {0, 0, -1});
        lights.Pop();
    }
    AddMesh(room, "Floor", hall.Build("Shop floor"));
    // The walls are a mesh of their own because they glow and cast no shadow; the sun shines in
    // from outside the ring, and they would otherwise darken the middle.
    AddMesh(room, "Walls", lights.Build("Shop walls"), {}, {Materials::Glowing()})->Shadows = ShadowCasting::Off;
}

namespace {

Ref<VirtualCamera> AddView(Ref<SceneObject> parent, std::string name, Vec3 from, Ref<SceneObject> target,
                           Vec3 offset = {}) {
    return parent->AddChild(std::move(name), from)->AddComponent<VirtualCamera>([&](VirtualCamera& view) {
        view.LookAt = target;
        view.LookAtOffset = offset;
        view.FieldOfView = ShopLens;
    });
}

/// Returns the stage's camera, which rests `towardsCamera` from `pivot`.
Ref<VirtualCamera> AddStage(RoomShop& room, const std::string& name, Vec3 origin, Vec3 pivot, Vec3 towardsCamera) {
    // Adds one entry to each of the five lists, so that one index means the same stage in all of
    // them. Pivot and viewpoint are in the room's space and do not move with `origin`: for
    // vehicles the viewpoint is (0, 0.7, 0) + (0, 2.6, -9.7) = (0, 3.3, -9.7). The camera looks at
    // the room's shared `lookAt`, not at the stage's own pivot.
    SceneObject& root = room.Object();
    room.layerTab.push_back(root.AddChild(name, origin));
    room.cameraTab.push_back(root.AddChild(name + " cameras"));
    room.lookAtPos.push_back(root.AddChild(name + " pivot", pivot));
    room.cachePosCamera.push_back(root.AddChild(name + " viewpoint", pivot + towardsCamera));
    return room.cameraVirtual.emplace_back(AddView(room.cameraTab.back(), "Orbit", pivot + towardsCamera, room.lookAt));
}

void AddFittingStage(RoomShop& room) {
    room.characterNormal = AddStage(room, "Clothes", {}, {0, 1, 0}, {0, 0.4f, -4.4f});
    // Both close views go under the cameras of the stage just added, so they must come before the
    // next AddStage. With the shared pivot at this stage's height of 1, they aim at 1.45 and 0.65.
    room.characterBody = AddView(room.cameraTab.back(), "Top", {0, 1.6f, -3.2f}, room.lookAt, {0, 0.45f, 0});
    room.characterBottom = AddView(room.cameraTab.back(), "Legs", {0, 1, -3}, room.lookAt, {0, -0.35f, 0});

    // A half turn and 15 degrees more, so the figure does not stand square to the camera.
    const auto model = room.layerTab.back()->AddChild("Customer", {}, Quat::FromYaw(195));
    const auto wardrobe = model->AddComponent<ShopCharacterEquipController>();
    Dress(*wardrobe, model, People::Cast::Hero());
    // Unscaled time keeps the figure moving while the game's own time is slowed or stopped.
    People::AddHumanAnimator(model)->UnscaledTime = true;
    model->GetOrAddComponent<ClipPlaying::ClipPlayer>();
    wardrobe->selectItem = room.selectShopItem;
    wardrobe->idleClip = {People::Clip("Stand"), People::Clip("LookAround")};
    wardrobe->idleEquipTop = {People::Clip("Flex")};
    wardrobe->idleEquipBottom = {People::Clip("Wave")};
    room.equipCharacter = wardrobe;
}

void AddCamera(RoomShop& room) {
    const auto object = room.Object().AddChild("Camera");
    object->SetTag(Camera::MainTag);
    room.currentCamera = object->AddComponent<Camera>();
    // Leaves the city out of the picture. Anything put in this room has to be on the interface
    // layer to be seen.
    room.currentCamera->CullingMask = LayerMask::Of({Layer::Ui});
    room.currentCamera->Clear = ClearMode::Color;
    room.currentCamera->Background = ShopHallColor;
    object->AddComponent<VirtualCameras::Brain>()->CutDistance = 0;
    // For the tab without a stage. It is enabled before the stages' cameras, so each of those outranks it.
    AddView(room.Object(), "Hall view", {0, 2.5f, -9}, room.Object(), Vec3::Up);
}

}  // namespace

void AddShopRoom(const ShopPanel& screen) {
    const auto root = SceneObject::Create("Shop room");
    root->SetActive(false);
    root->SetPosition(RoomPlace);
    Ui::AsPanel(root, UIState::None, "RoomShop");

    RoomShop& room = *root->AddComponent<RoomShop>();
    room.selectShopItem = screen.selectItem;
    room.previewModel = screen.previewModel;
    room.selectCatalog = screen.selectCatalogIndex;
    room.lookAt = root->AddChild("Pivot");
    room.xAxis = YawAxis();
    room.yAxis = PitchAxis();
    room.yAxis.invert = false;
    room.yAxis.max = 0;  // The camera stays above the floor.

    AddShopHall(root);
    AddSun(root->AddChild("Light"))->Object().SetEuler({42, 25, 0});
    AddCamera(room);
    // The order of the stages sets their index in the room's lists: clothes 0, vehicles 1, weapons
    // 2. AddFittingStage also copies `selectShopItem`, which must be set by now.
    AddFittingStage(room);
    // A vehicle is put down half a metre above its stage.
    AddStage(room, "Vehicles", {0, -0.5f, 0}, {0, 0.7f, 0}, Vec3(0, 0.26f, -0.97f) * VehicleViewDistance);
    // Turns the goods' place alone; the cameras hang under another child of the room and stay
    // where they are.
    room.layerTab.back()->SetEuler({0, 220, 0});
    AddStage(room, "Weapons", WeaponPlace, WeaponPlace, Vec3(0, 0.1f, -1) * WeaponViewDistance);
    room.layerTab.back()->SetEuler({0, 110, 0});
    // Comes last, since it can reach just those objects that are already in the tree.
    root->SetLayerOfTree(Layer::Ui);
}

}  // namespace Content
