/*
 * Fills one page of the popup with its header, picture, text and optional click action, and
 * switches its look between selected and unselected.
 */
#include "game/ui/dialogs/NewContentInfoContainerHelper.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Game::UI {

using namespace Engine;

void NewContentInfoContainerHelper::Setup(const std::string& headerText, Ref<Sprite> sprite,
                                          const std::string& descriptionText, std::function<void()> action) {
    SetHeader(headerText);
    SetImage(sprite);
    SetDescription(descriptionText);
    SetAction(std::move(action));
}

void NewContentInfoContainerHelper::SetHeader(const std::string& text) {
    header->Text = text;
}

void NewContentInfoContainerHelper::SetImage(Ref<Sprite> sprite) {
    image->Sprite = sprite;
}

void NewContentInfoContainerHelper::SetDescription(const std::string& text) {
    description->Text = text;
}

void NewContentInfoContainerHelper::SetAction(std::function<void()> action) {
    // An empty action adds no listener, so a page can be set up with null and given its action
    // later.
    if (button && action) button->Clicked.Add(this, std::move(action));
}

void NewContentInfoContainerHelper::Select() {
    SetSelected(true);
}

void NewContentInfoContainerHelper::Deselect() {
    SetSelected(false);
}

// An unselected page has both labels switched off but keeps its picture, tinted with the
// unselected colour.
void NewContentInfoContainerHelper::SetSelected(bool selected) {
    header->SetEnabled(selected);
    description->SetEnabled(selected);
    image->Tint = selected ? selectedImageColor : unselectedImageColor;
}

}  // namespace Game::UI
