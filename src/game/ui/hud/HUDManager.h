#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/controls/ControlsType.h"
#include "game/foundation/singletons/Singleton.h"
#include "game/ui/state/GlobalStateGUI.h"
#include "packages/events/Observable.h"

namespace Game::Weapons {
class RangedWeapon;
struct ChangeSlotWeaponEvent;
struct RechargeCompleteEvent;
struct RechargeStartEvent;
}  // namespace Game::Weapons

namespace Kr::Scripts {

/// The panel of on-screen controls for one control type.
struct ControlBinding {
    Game::GlobalComponent::ControlsType type{};
    Engine::Ref<Engine::SceneObject> panel;
};

/// The in-game HUD: control panels, crosshair and reload bar.
class HUDManager : public OmbrixEngine::Core::Singleton<HUDManager> {
public:
    static inline Events::Observable<Game::GlobalComponent::ControlsType> currentControlType;

    Engine::Ref<Engine::SceneObject> targetAim;    ///< The crosshair.
    Engine::Ref<Engine::SceneObject> progressBar;  ///< The reload bar.
    Engine::Ref<Engine::SceneObject> getInCarButton;
    Engine::Ref<Engine::SceneObject> getOutCarButton;
    Engine::Ref<Engine::SceneObject> btnReload;
    std::vector<ControlBinding> controlBindingPanel;

    static Kr::Scripts::GlobalStateGUI GlobalStateGUI() { return globalState; }
    static void SetGlobalStateGUI(Kr::Scripts::GlobalStateGUI value) { globalState = value; }

    virtual void OnRechargeStart(const Game::Weapons::RechargeStartEvent& event);
    virtual void OnRechargeComplete(const Game::Weapons::RechargeCompleteEvent& event);
    virtual void OnChangeSlotWeapon(const Game::Weapons::ChangeSlotWeaponEvent& event);

    void SwitchControlType(Game::GlobalComponent::ControlsType type);
    void ControlTypeChange();
    void EquipWeapon();
    void ShootRequest();
    /// The crosshair is always up, so aiming changes nothing.
    void ShowAimTarget(bool /*value*/) {}
    void TestRagdoll();

    void WhenEnabled() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDisabled() override;

private:
    static inline Kr::Scripts::GlobalStateGUI globalState = Kr::Scripts::GlobalStateGUI::HOME;
    int index = 0;  ///< Counts through the weapon slots.
    Engine::Ref<Game::Weapons::RangedWeapon> _weaponCheck;
};

}  // namespace Kr::Scripts
