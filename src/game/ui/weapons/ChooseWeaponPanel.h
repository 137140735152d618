#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace Events {
class BoolEvent;
class IntVariable;
class Vec2Variable;
}  // namespace Events

namespace OmbrixEngine::UI {
class UIElement;
}

namespace Kr::Scripts {

/// The weapon ring, on which a slot is picked in slow motion.
class ChooseWeaponPanel : public Engine::Component {
public:
    static constexpr int HookOrder = Engine::Order::Default - 1;  ///< Hears the release before its slot buttons.

    Engine::Ref<Engine::Gui::Label> nameItem;
    Engine::Ref<Engine::Gui::Label> damageWeapon;
    Engine::Ref<Events::BoolEvent> showWeaponEvent;
    Engine::Ref<Events::Vec2Variable> deltaDrag;
    Engine::Ref<Events::IntVariable> selectSlot;
    Engine::Ref<OmbrixEngine::UI::UIElement> container;
    Engine::Ref<Engine::Gui::Rectangle> stick;
    float sensity = 1.0f;
    Engine::Vec2 startStickPosition;
    Engine::Ref<Engine::SceneObject> center;
    float maxRange = 250.0f;
    float threshHoldDelta = 50.0f;
    Engine::Ref<Engine::AudioClip> previewSound;
    Engine::Ref<Engine::AudioSource> source;

    void OnShowWeapon(bool active);
    void OnDragStick();
    void SelectSlot();
    void SelectSlotIndex(int index);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void HoldGame(bool hold);
    void PlayPreviewSound();

    int selectSlotLocal = 0;
    bool holdingGame = false;  ///< The slow motion and one count of the input block are ours.
};

}  // namespace Kr::Scripts
