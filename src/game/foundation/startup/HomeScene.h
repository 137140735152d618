/*
 * Declares the home screen singleton, whose preview can change on an equip event for as long as it
 * is enabled.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/foundation/singletons/Singleton.h"

namespace Game::Items {
struct EquipEvent;
}

namespace OmbrixEngine::UI {
class UIElement;
}

namespace Kr::Scripts {

/// The home screen, with a preview of the equipped vehicle.
class HomeScene : public OmbrixEngine::Core::Singleton<HomeScene> {
public:
    Engine::Ref<OmbrixEngine::UI::UIElement> homeContainer;
    // Parent of the preview. All its children are destroyed on a change, so nothing lasting
    // belongs under it.
    Engine::Ref<Engine::SceneObject> attachVehicle;

    void OnEquip(const Game::Items::EquipEvent& event);

    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenQuitting() override;

private:
    void ShowPreview(Engine::Ref<Engine::SceneObject> model, Engine::Vec3 position);

    // Set by WhenQuitting and not reset; WhenDisabled reads it.
    bool quitting = false;
};

}  // namespace Kr::Scripts
