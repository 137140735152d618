/*
 * Runs the shop's preview room: it switches stage and camera with the tab, puts the chosen item on
 * show and lets the player turn the view. Selecting an item resets the paint, and that change
 * leads to UpdateViewItem, which a change of paint also reaches directly. Vehicles and weapons
 * share the last built model and its prefab, so a repaint needs no rebuild. EachFrame keeps the
 * stage's virtual camera on the line given by lookAt.
 */
#include "game/economy/shop_screen/RoomShop.h"

#include "engine/core/Containers.h"
#include "engine/core/Layers.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/system/Text.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/shop_screen/ShopPanel.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/appearance/CharacterEquipController.h"
#include "game/player/appearance/ClothesType.h"
#include "packages/events/Variable.h"
#include "packages/tween/Tween.h"
#include "packages/virtual_camera/VirtualCamera.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::GameItemVehicle;
using Game::Items::GameItemWeapon;

namespace Kr::Scripts {

namespace {

constexpr const char* ModelName = "Model";
constexpr const char* TurnBackTweenId = "CameraRotate";
constexpr float TurnBackTime = 0.6f;  // Seconds.
// Priority of the character camera in use; the other character cameras are set to 0.
constexpr int ShownPriority = 10;

constexpr Vec3 VehicleDrop{0.0f, 0.5f, 0.0f};
constexpr float VehiclePopScale = 1.1f;
constexpr float VehiclePopTime = 0.2f;     // Seconds.
constexpr float VehicleShowDelay = 0.02f;  // Seconds.
constexpr float WeaponPopScale = 1.2f;
constexpr float WeaponScale = 0.8f;
constexpr float WeaponPopTime = 0.5f;  // Seconds.

/// Negative for the package tab, which has no stage.
constexpr int StageOf(int tab) {
    // Tab 1 gives stage 0, the first entry of layerTab, cameraTab and the position lists; tab 0
    // gives -1, which must not be used as an index.
    return tab - 1;
}

int CurrentStage() {
    return StageOf(ShopPanel::tabSelect.Value());
}

void Paint(const SceneObject& model, Ref<Material> paint) {
    for (const auto& renderer : model.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        // Taken by reference so that the assignment replaces the renderer's own entry and not a
        // copy.
        for (auto& material : renderer->Materials) {
            // Other materials of the model are kept. A later repaint finds its target by the same
            // test, so the paint itself must also use a shader with "Vehicle" in its name.
            if (material && Text::Contains(material->ShaderName(), "Vehicle")) material = paint;
        }
    }
}

}  // namespace

void RoomShop::WhenEnabled() {
    // Called directly because the tab may have changed while the room was disabled and not
    // listening.
    OnTabChanged();
    ShopPanel::tabSelect.Changed.Add(this, &RoomShop::OnTabChanged);
    ShopPanel::subTabSelect.Changed.Add(this, &RoomShop::OnSubTabChanged);
    selectShopItem->Add(this, &RoomShop::OnSelectItem);
    previewModel->Add(this, &RoomShop::OnPreviewModel);
    selectCatalog->Add(this, &RoomShop::UpdateViewItem);
}

void RoomShop::WhenStarted() {
    xAxis.Init(Screen::Size().x);
    yAxis.Init(Screen::Size().y);
}

void RoomShop::WhenDisabled() {
    ShopPanel::tabSelect.Changed.RemoveAll(this);
    ShopPanel::subTabSelect.Changed.RemoveAll(this);
    selectShopItem->RemoveAll(this);
    previewModel->RemoveAll(this);
    selectCatalog->RemoveAll(this);
    // Forgetting the prefab makes the next BuildModel create a new model, even for the same item.
    lastPrefabModel = nullptr;
}

void RoomShop::EachFrame() {
    const int stage = CurrentStage();
    if (stage < 0) return;
    if (previewModel->Value()) {
        xAxis.Update();
        yAxis.Update();
        lookAt->SetEuler({yAxis.Value(), xAxis.Value(), 0});
    } else {
        // The next drag starts from the present view.
        const Vec3 angles = lookAt->Euler();
        xAxis.SetValue(angles.y);
        // Turns the angle into a signed one: 350 degrees become -10, so a drag continues from just
        // below zero instead of from the far end of the range.
        yAxis.SetValue(Math::DeltaAngle(0, angles.x));
    }
    const float distance = Vec3::Distance(lookAt->Position(), cachePosCamera.at(stage)->Position());
    // The camera keeps the distance of the stage's cached camera position and only its direction
    // from lookAt changes.
    cameraVirtual.at(stage)->Object().SetPosition(lookAt->Position() + lookAt->Forward() * distance);
}

void RoomShop::OnShow() {
    Environment::Current().Ambient = AmbientMode::TriLight;
    Environment::Current().Reflection = GlobalVariables::Instance()->reflectRoomShop;
}

// Undoes OnShow; without it the room's ambient mode and reflection would stay in force after the
// room is left.
void RoomShop::OnHide() {
    Environment::Current().Ambient = AmbientMode::Flat;
    Environment::Current().Reflection = GlobalVariables::Instance()->reflectDefault;
}

void RoomShop::OnCharacterCamera() {
    characterNormal->Priority = ShownPriority;
    characterBody->Priority = 0;
    characterBottom->Priority = 0;
}

Routine RoomShop::DelayAction(float sec, std::function<void()> action) {
    co_await RealSeconds(sec);
    if (action) action();
}

void RoomShop::OnTabChanged() {
    equipCharacter->BackToNormal();
    const int shown = CurrentStage();
    for (int stage = 0; stage < SizeOf(layerTab); ++stage) {
        // All virtual cameras are moved to the present camera position before the stage is
        // switched; EachFrame then places the one on show.
        cameraVirtual.at(stage)->Object().SetPosition(currentCamera->Object().Position());
        // With the package tab open, shown is -1 and matches no stage, so all stages and their
        // cameras are switched off.
        layerTab[stage]->SetActive(stage == shown);
        cameraTab.at(stage)->SetActive(stage == shown);
    }
    OnSubTabChanged();
    // Skipped without a stage, because at() would throw for a negative index.
    if (shown >= 0) lookAt->SetPose(lookAtPos.at(shown)->Position(), RestingRotation(shown));
}

void RoomShop::OnSubTabChanged() {
    // Entering the clothes tab gives characterNormal priority again after FrameClothes may have
    // handed it to the body or leg camera.
    if (ShopPanel::tabSelect.Value() == ShopPanel::ClothesTab) OnCharacterCamera();
}

// Points from the look-at position towards the camera, not the other way round. EachFrame moves
// the camera along lookAt's forward direction, so with this rotation it lands exactly on its
// cached position.
Quat RoomShop::RestingRotation(int stage) const {
    return Quat::LookRotation(cachePosCamera.at(stage)->Position() - lookAtPos.at(stage)->Position());
}

void RoomShop::OnPreviewModel() {
    const int stage = CurrentStage();
    if (stage < 0) return;
    characterNormal->Object().SetActive(previewModel->Value());
    // A turn back still under way is stopped first; otherwise it would work against the player's
    // drag. A new one starts only when the preview ends.
    Tween::StopId(TurnBackTweenId);
    if (!previewModel->Value()) Tween::Rotate(lookAt, RestingRotation(stage), TurnBackTime).Id(TurnBackTweenId);
}

// Setting the paint also shows the item, through this room's own listener.
void RoomShop::OnSelectItem() {
    selectCatalog->SetValue(0);
}

void RoomShop::UpdateViewItem() {
    if (!selectShopItem->Value()) return;
    const auto item = selectShopItem->Value()->GetComponent<GameItem>();
    if (const auto clothes = item.As<GameItemClothes>()) {
        FrameClothes(clothes->clothesType == ClothesType::Bottom);
    } else if (const auto vehicle = item.As<GameItemVehicle>()) {
        ShowVehicle(vehicle);
    } else if (item.Is<GameItemWeapon>()) {
        ShowWeapon(item);
    }
    previousItem = item;
}

void RoomShop::FrameClothes(bool legs) {
    characterNormal->Object().SetActive(false);
    characterBody->Object().SetActive(!legs);
    characterBottom->Object().SetActive(legs);
    // A priority of 0 retires a camera, so the one that is left needs a real one.
    characterBody->Priority = legs ? 0 : ShownPriority;
    characterBottom->Priority = legs ? ShownPriority : 0;
}

void RoomShop::ShowVehicle(Ref<GameItemVehicle> vehicle) {
    const auto original = vehicle->PreviewVariables.PreviewModel;
    // True only when a new model was made. A change of paint on the same vehicle skips this block,
    // so it is repainted without popping again.
    if (BuildModel(original, layerTab.at(StageOf(ShopPanel::VehiclesTab)))) {
        const Vec3 scale = Vec3::One * original->LocalScale().x;
        lastInstanceModel->SetLocalPosition(VehicleDrop);
        // The scale starts 10 percent too large and shrinks back: an original scale of 2 begins at
        // 2.2 and reaches 2 after 0.2 seconds. Only x is read, so the original is taken to be
        // scaled evenly.
        lastInstanceModel->SetLocalScale(scale * VehiclePopScale);
        Tween::Scale(lastInstanceModel, scale, VehiclePopTime);
        // Kept hidden until the delayed action below turns it on, by which time the paint has been
        // applied.
        lastInstanceModel->SetActive(false);
    }
    const int paint = selectCatalog->Value();
    // An index outside the list leaves the materials alone. For a vehicle without catalogs even
    // index 0 fails, since 0 < 0 is false.
    if (paint >= 0 && paint < SizeOf(vehicle->catalogs)) Paint(*lastInstanceModel, vehicle->catalogs[paint].mat);
    // The model is captured by value, so if another one replaces it during the delay, the action
    // still refers to its own model and not to the newer one.
    StartRoutine(DelayAction(VehicleShowDelay, [model = lastInstanceModel] {
        if (model) model->SetActive(true);
    }));
}

// The pop is played on the stage and not on the model, so it also runs when BuildModel keeps the
// weapon already there.
void RoomShop::ShowWeapon(Ref<GameItem> weapon) {
    const auto stage = layerTab.at(StageOf(ShopPanel::WeaponsTab));
    BuildModel(weapon->PreviewVariables.PreviewModel, stage);
    // Ends an earlier pop first, so that two tweens do not drive the stage's scale at once. The
    // new one runs from 1.2 down to 0.8.
    Tween::StopTarget(stage);
    stage->SetLocalScale(Vec3::One * WeaponPopScale);
    Tween::Scale(stage, Vec3::One * WeaponScale, WeaponPopTime).Easing(Tween::Ease::OutExponential);
}

// Returns false when the model on show already comes from this prefab, and true after building a
// new one, which tells the caller whether to set it up.
bool RoomShop::BuildModel(Ref<SceneObject> model, Ref<SceneObject> stage) {
    if (lastInstanceModel && lastPrefabModel && model == lastPrefabModel) return false;
    for (const auto& child : stage->Children()) {
        // Only children carrying the model name are removed, so other objects on the stage
        // survive. The new copy must get that name below, or the next call would leave it
        // standing.
        if (child->Name() == ModelName) Destroy(child);
    }
    lastInstanceModel = Instantiate(model, stage);
    lastPrefabModel = model;
    lastInstanceModel->SetName(ModelName);
    lastInstanceModel->SetLayerOfTree(Layers::ByName("UI"));
    return true;
}

}  // namespace Kr::Scripts
