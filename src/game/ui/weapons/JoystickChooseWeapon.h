/*
 * Takes presses and drags and passes them on through a shared vector and a shared event, so it
 * needs no reference to the ring itself.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Pointer.h"

namespace Events {
class BoolEvent;
class Vec2Variable;
}  // namespace Events

namespace Kr::Scripts {

/// The control that opens the weapon ring while it is held and steers its stick.
class JoystickChooseWeapon : public Engine::Component,
                             public Engine::Gui::IPressListener,
                             public Engine::Gui::IDragListener {
public:
    // Pointer movement added up since the press, before the ring applies its own scale and limit.
    Engine::Ref<Events::Vec2Variable> deltaDrag;
    Engine::Ref<Events::BoolEvent> chooseWeaponEvent;
    Engine::Ref<Engine::AudioClip> selectWeapon;
    Engine::Ref<Engine::AudioSource> source;

    void EachFrame() override;

    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnDrag(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;
    void WhenDisabled() override;

private:
    // Call it just while touch is set, since it lowers the input block without checking.
    void Release();

    Engine::Vec2 mPointDown;
    // True from press to release, and matched by one count of the input block.
    bool touch = false;
};

}  // namespace Kr::Scripts
