/*
 * Declares a tab that keeps its look and pressed state, while its group decides when it is
 * pressed.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/ui/kit/EventInt.h"

class OmbrixGroupTabKanvi;

/// One tab of a tab group, on a button.
class OmbrixTabKanvi : public Engine::Component {
public:
    bool colorActive = true;
    Engine::Color colorNormal{1, 1, 1, 1};
    Engine::Color colorPressed{1, 1, 1, 1};
    Engine::Ref<Engine::Sprite> normalSprite2D;
    Engine::Ref<Engine::Sprite> pressedSprite2D;
    EventInt eventOnPressed;
    EventInt eventOnUnPress;
    // Written by the group's reloadTabs, along with the index; a click without a parent does
    // nothing.
    Engine::Ref<OmbrixGroupTabKanvi> parentTab;

    Engine::Ref<Engine::Gui::Button> ButtonTab();
    Engine::Ref<Engine::Gui::Image> ImageSkin();
    bool Pressed() const { return _pressed; }
    void SetPressed(bool value);
    int Index() const { return _index; }
    void SetIndex(int value) { _index = value; }

    void performClick();
    void RegisterClickTab();
    void UnregisterClick();
    // Called after a release as well as a press; an override can tell them apart through
    // Pressed().
    virtual void doSomeThingOnPressed() {}

    void WhenAwake() override;

private:
    Engine::Ref<Engine::Gui::Button> _button;
    bool _pressed = false;
    int _index = 0;
};
