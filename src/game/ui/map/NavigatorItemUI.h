/*
 * Declares a legend row that shows one shared element; its widget references must be set before
 * setData or executeFirst uses them.
 */
#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/ui/kit/BaseItem.h"
#include "game/ui/map/NavigatorElement.h"

namespace OmbrixEngine::UI {
class UIElement;
}

namespace Kr::Scripts {

/// A legend row that unfolds its description when tapped.
class NavigatorItemUI : public OmbrixEngine::UI::BaseItem<std::shared_ptr<NavigatorElement>> {
public:
    Engine::Ref<Engine::Gui::Image> icon;
    Engine::Ref<Engine::Gui::Label> nameTxt;
    // Whether its object is active decides if the next tap folds or unfolds the row.
    Engine::Ref<Engine::Gui::Label> description;
    // Shown and closed together with the description.
    Engine::Ref<OmbrixEngine::UI::UIElement> bg;

    void setData(std::shared_ptr<NavigatorElement> data) override;
    void executeFirst() override;
};

}  // namespace Kr::Scripts
