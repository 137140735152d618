#pragma once

#include <string>
#include <vector>

#include "content/ui_kit/UiKit.h"
#include "engine/input/Key.h"
#include "game/ui/kit/OmbrixGroupTabKanvi.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/kit/UIGrid.h"
#include "game/ui/styling/PaletteColor.h"

// Joins the widgets of the kit to the game's panel classes.

class CountScriptable;

namespace Content::Ui {

using Element = Engine::Ref<OmbrixEngine::UI::UIElement>;

/// Makes the object a panel that shows and closes at once. The GUI state machine finds it by its role and key.
Element AsPanel(Engine::Ref<Engine::SceneObject> object, Kr::Scripts::UIState role = Kr::Scripts::UIState::None,
                std::string key = {});
/// A panel that fades in and out. It starts closed.
Element AsFadingPanel(Engine::Ref<Engine::SceneObject> object, Kr::Scripts::UIState role = Kr::Scripts::UIState::None);
/// A fading panel whose window pops up. It starts closed, and its close button is left unbound.
Element AsPopUp(const DialogFrame& dialog);
/// A pop-up as above whose close button shuts it.
Element AsClosablePopUp(const DialogFrame& dialog);
/// A pop-up that `key`, its close button (named `closeName`) and a button on the HUD's row (named `name`) each open
/// and shut.
Element AsToggledPopUp(const DialogFrame& dialog, Parent hud, Icon icon, Engine::Key key, const std::string& name,
                       const std::string& closeName);

/// A round count in the button's top right corner, which slides in while the counter has something to show.
void CountBadge(Parent button, Engine::Ref<CountScriptable> counter);

/// Lets a key click the button.
Built<Engine::Gui::Button> WithKey(Built<Engine::Gui::Button> button, Engine::Key key);

/// A colour as the game's views take it.
Engine::Ref<Velmo::CustomizableUI::PaletteColor> Swatch(Engine::Color color);

/// Where a list puts its item views: rows of `columns` cells, the first centred on the middle of the group, the others
/// below it. Views that are put away take no cell.
Built<OmbrixEngine::UI::UIGrid> ItemGrid(Parent parent, Engine::Vec2 cellSize, int columns);

/// A row of buttons of equal width, of which the chosen one is lit.
Built<OmbrixGroupTabKanvi> TabGroup(Parent parent, const std::vector<std::string>& names);

}  // namespace Content::Ui
