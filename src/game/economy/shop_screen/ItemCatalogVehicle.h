/*
 * Declares a list cell that shows a paint's colours and takes part in a single choice, kept
 * outside the cell in selectCatalog.
 */
#pragma once

#include <memory>

#include "engine/Forward.h"
#include "game/economy/items/CatalogItem.h"
#include "game/ui/kit/BaseItem.h"

namespace Events {
class IntVariable;
}

namespace UiEffects {
class GradientTint;
}

namespace Kr::Scripts {

/// One swatch of a vehicle's paint list.
class ItemCatalogVehicle : public OmbrixEngine::UI::BaseItem<std::shared_ptr<Game::Items::CatalogItem>> {
public:
    Engine::Ref<UiEffects::GradientTint> gradient;
    Engine::Ref<Engine::SceneObject> selectObject;
    // Holds the list index of the chosen paint; the swatch whose Index() equals it shows
    // selectObject.
    Engine::Ref<Events::IntVariable> selectCatalog;

    void setData(std::shared_ptr<Game::Items::CatalogItem> data) override;
    void SelectItem();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ShowMark();
};

}  // namespace Kr::Scripts
