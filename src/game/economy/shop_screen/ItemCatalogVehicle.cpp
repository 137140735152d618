/*
 * Draws one paint swatch and keeps its mark in step with selectCatalog: selecting writes the
 * swatch's index there, and the listener then updates the marks of enabled swatches.
 */
#include "game/economy/shop_screen/ItemCatalogVehicle.h"

#include "packages/events/Variable.h"
#include "packages/ui_effects/GradientTint.h"

using namespace Engine;
using Game::Items::CatalogItem;
using OmbrixEngine::UI::BaseItem;

namespace Kr::Scripts {

void ItemCatalogVehicle::WhenEnabled() {
    selectCatalog->Add(this, &ItemCatalogVehicle::ShowMark);
}

void ItemCatalogVehicle::WhenDisabled() {
    selectCatalog->RemoveAll(this);
}

void ItemCatalogVehicle::setData(std::shared_ptr<CatalogItem> data) {
    BaseItem::setData(data);
    gradient->Colors = data->color;
    // Refreshed here too, since new data arrives without a change of selectCatalog.
    ShowMark();
}

void ItemCatalogVehicle::SelectItem() {
    selectCatalog->SetValue(Index());
}

void ItemCatalogVehicle::ShowMark() {
    selectObject->SetActive(selectCatalog->Value() == Index());
}

}  // namespace Kr::Scripts
