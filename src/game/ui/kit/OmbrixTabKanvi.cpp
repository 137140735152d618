/*
 * Turns clicks into requests to the parent group and shows the pressed state the group sends back
 * through SetPressed.
 */
#include "game/ui/kit/OmbrixTabKanvi.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/kit/OmbrixGroupTabKanvi.h"

using namespace Engine;

Ref<Gui::Button> OmbrixTabKanvi::ButtonTab() {
    // Fetched on first use, so callers need not wait for WhenAwake.
    if (!_button) _button = GetComponent<Gui::Button>();
    return _button;
}

Ref<Gui::Image> OmbrixTabKanvi::ImageSkin() {
    return ButtonTab()->Face.As<Gui::Image>();
}

void OmbrixTabKanvi::SetPressed(bool value) {
    // An unchanged state returns early, so choosing the open tab again raises no event.
    if (_pressed == value) return;
    _pressed = value;
    if (const auto skin = ImageSkin()) {
        if (colorActive) skin->Tint = value ? colorPressed : colorNormal;
        // Sprites swap only when both are set; one alone leaves the image as it is.
        if (normalSprite2D && pressedSprite2D) skin->Sprite = value ? pressedSprite2D : normalSprite2D;
    }
    (value ? eventOnPressed : eventOnUnPress).Raise(_index);
    doSomeThingOnPressed();
}

void OmbrixTabKanvi::performClick() {
    if (parentTab) parentTab->changeTab(_index, true);
}

void OmbrixTabKanvi::RegisterClickTab() {
    ButtonTab()->Clicked.Add(this, &OmbrixTabKanvi::performClick);
}

void OmbrixTabKanvi::UnregisterClick() {
    ButtonTab()->Clicked.Remove(this, &OmbrixTabKanvi::performClick);
}

void OmbrixTabKanvi::WhenAwake() {
    RegisterClickTab();
}
