/*
 * Fills a legend row from its element and, on executeFirst, folds the description in or out.
 */
#include "game/ui/map/NavigatorItemUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/kit/UIElement.h"

namespace Kr::Scripts {

using namespace Engine;

void NavigatorItemUI::setData(std::shared_ptr<NavigatorElement> data) {
    BaseItem::setData(data);
    // A null element leaves the previous icon and texts in place.
    if (!data) return;
    icon->Sprite = data->icon;
    description->Text = data->description;
    nameTxt->Text = data->title;
}

void NavigatorItemUI::executeFirst() {
    BaseItem::executeFirst();
    // The label's own active state serves as the fold flag, and the background follows it.
    const bool unfold = !description->Object().IsActive();
    description->Object().SetActive(unfold);
    bg->ToggleValue(unfold);
}

}  // namespace Kr::Scripts
