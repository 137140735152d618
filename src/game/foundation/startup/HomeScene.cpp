/*
 * Shows the home screen and keeps a vehicle preview under attachVehicle. WhenStarted builds it
 * from the saved choice, and OnEquip replaces it on vehicle events received since WhenEnabled.
 * Both clear the attach point before going through ShowPreview. On being disabled, the component
 * has the settings panel select its current graphic index, except while quitting.
 */
#include "game/foundation/startup/HomeScene.h"

#include "engine/core/Layers.h"
#include "game/economy/equipment/EquipEvent.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/items/ItemsManager.h"
#include "game/foundation/library/GameObjectExtensions.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/settings/PanelSetting.h"
#include "game/ui/kit/UIElement.h"
#include "packages/events/Bus.h"

namespace Kr::Scripts {

using namespace Engine;
using namespace Game::Items;

void HomeScene::WhenEnabled() {
    ::Events::Bus::Add<EquipEvent>(this, &HomeScene::OnEquip);
}

void HomeScene::WhenStarted() {
    constexpr Vec3 FirstPreviewPosition{0, 0.1f, 0};
    homeContainer->Show();
    const int chosen = BaseProfile::ResolveValue("MainVehicle", 0);
    // Zero is also the default for a missing save, so without a choice the attach point is left as
    // it is.
    if (chosen == 0) return;
    const auto item = ItemsManager::Instance()->GetItem(chosen);
    if (!item.Is<GameItemVehicle>()) return;
    GameObjectExtensions::DestroyAllChildren(attachVehicle);
    ShowPreview(item->PreviewVariables.PreviewModel, FirstPreviewPosition);
}

void HomeScene::WhenDisabled() {
    ::Events::Bus::RemoveAll<EquipEvent>(this);
    // WhenQuitting must have run before this for the scene search to be skipped.
    if (quitting) return;
    if (const auto settings = FindInScenes<PanelSetting>()) settings->SelectGraphic(PanelSetting::currentIndexSetting);
}

void HomeScene::WhenQuitting() {
    quitting = true;
}

void HomeScene::OnEquip(const EquipEvent& event) {
    if (!event.gameItem.Is<GameItemVehicle>()) return;
    // Done for both kinds of vehicle event, so one with isEquip false leaves the attach point
    // empty.
    GameObjectExtensions::DestroyAllChildren(attachVehicle);
    if (event.isEquip) ShowPreview(event.gameItem->PreviewVariables.PreviewModel, Vec3::Zero);
}

void HomeScene::ShowPreview(Ref<SceneObject> model, Vec3 position) {
    const auto preview = Instantiate(model, attachVehicle);
    GameObjectExtensions::SetLayerRecursively(preview, Layers::ByName("UI"));
    // The pose is local to attachVehicle: the first preview sits 0.1 above its origin, later ones
    // exactly on it.
    preview->SetLocalPose(position, Quat::Identity);
    preview->SetLocalScale(Vec3::One);
}

}  // namespace Kr::Scripts
