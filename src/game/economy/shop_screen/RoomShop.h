/*
 * Declares the component that stages the shop's selection in 3D: a stage for each kind of goods,
 * the cameras around it, and private handlers for changes of tab, sub-tab, selected item and
 * preview. ShopPanel finds it in the scenes, even while it is inactive, and steps physics for its
 * object alone as long as the shop is open. The game clock's scale is zero during that time, so
 * whatever moves or waits here has to run on unscaled time.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/player/hero/Kr_AxisState.h"

namespace Events {
class BoolVariable;
class IntVariable;
class ObjectVariable;
}  // namespace Events

namespace Game::Items {
class GameItem;
class GameItemVehicle;
}  // namespace Game::Items

namespace VirtualCameras {
class VirtualCamera;
}

namespace Kr::Scripts {

class CharacterEquipController;

/// The shop screen's 3D room: a stage per tab, and a camera that orbits it.
class RoomShop : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> cameraTab;
    // Held by value, so its full definition has to be included, while the Ref members make do with
    // forward declarations.
    Kr_AxisState xAxis;
    Kr_AxisState yAxis;
    std::vector<Engine::Ref<Engine::SceneObject>> layerTab;  ///< The stages: clothes, vehicles, weapons.
    std::vector<Engine::Ref<VirtualCameras::VirtualCamera>> cameraVirtual;
    Engine::Ref<Engine::SceneObject> lookAt;
    Engine::Ref<VirtualCameras::VirtualCamera> characterNormal;
    Engine::Ref<VirtualCameras::VirtualCamera> characterBody;
    Engine::Ref<VirtualCameras::VirtualCamera> characterBottom;
    Engine::Ref<Engine::Camera> currentCamera;
    Engine::Ref<Events::ObjectVariable> selectShopItem;
    Engine::Ref<CharacterEquipController> equipCharacter;
    Engine::Ref<Events::BoolVariable> previewModel;
    Engine::Ref<Events::IntVariable> selectCatalog;
    std::vector<Engine::Ref<Engine::SceneObject>> cachePosCamera;
    std::vector<Engine::Ref<Engine::SceneObject>> lookAtPos;

    void OnShow();
    void OnHide();
    void OnCharacterCamera();
    /// Waits in real time.
    Engine::Routine DelayAction(float sec, std::function<void()> action);

    void WhenEnabled() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDisabled() override;

private:
    void OnTabChanged();
    void OnSubTabChanged();
    void OnSelectItem();
    void OnPreviewModel();
    void UpdateViewItem();
    void FrameClothes(bool legs);
    void ShowVehicle(Engine::Ref<Game::Items::GameItemVehicle> vehicle);
    // Takes the base item type, so the compiler does not check that a weapon is passed, as it does
    // for ShowVehicle.
    void ShowWeapon(Engine::Ref<Game::Items::GameItem> weapon);
    /// False when that model already stands there.
    bool BuildModel(Engine::Ref<Engine::SceneObject> model, Engine::Ref<Engine::SceneObject> stage);
    Engine::Quat RestingRotation(int stage) const;

    Engine::Ref<Engine::SceneObject> lastPrefabModel;
    Engine::Ref<Engine::SceneObject> lastInstanceModel;
    Engine::Ref<Game::Items::GameItem> previousItem;
};

}  // namespace Kr::Scripts
