// The older in-game menu: a pause button over play, and eight pages that it switches between, most of them after an
// interstitial. `tallgate --scene OlderGameMenu` starts there.

#include "content/foundation/Foundation.h"
#include "content/foundation/Posters.h"
#include "content/interface/Credits.h"
#include "content/interface/Menus.h"
#include "content/interface/Panels.h"
#include "content/services/ServiceObjects.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/menus/N_UIGame.h"

namespace Content {

using namespace Engine;
using Ui::Icon;
namespace At = Ui::At;

namespace {

constexpr int MenuOrder = 100;
// Canvas units, for every page. On the main page two buttons of 440 take 880 of the grid's 920,
// and eight buttons in two columns make four rows of 96, or 384 of its 500.
constexpr Vec2 PageSize{1000, 700};

/// A page of the menu: hidden until the menu shows it.
Ref<Animator> Page(Ui::Parent parent, const std::string& name, const std::string& text) {
    // An empty text gives a page with a title only, whose middle the caller fills: the main page
    // puts its buttons there and the credits page its list.
    const auto page = Ui::Plate(parent, Ui::Palette::Panel, 32).Named(name).Place(At::Centre, {}, PageSize);
    Ui::Label(page, name, Ui::Type::Title).Place(At::Top, {0, -30}, {800, 80});
    if (!text.empty()) {
        const auto body = Ui::Label(page, text).Place(At::Centre, {0, -20}, {820, 300});
        body->Wrap = true;
    }
    // Pages start switched off, and the menu turns on the one it wants. The caller gets the page
    // as an Animator because that is how the menu's fields hold it.
    page.Object()->SetActive(false);
    return page.Add<Animator>();
}

// Fills the menu's main page slot. The other pages are built by AddPages, and the buttons here
// reach them by state through the menu, so they need no reference to them.
void AddMainPage(Ref<N_UIGame> menu, Ui::Parent parent) {
    const auto main = Page(parent, "Paused", "");
    menu->allUI.UIMainPanel = main;
    const auto buttons = Ui::Grid(main->Object(), {440, 96});
    Gui::Rectangle::Of(buttons.Object())->Place(At::Centre, {0, -40}, {920, 500});
    const auto item = [&](const std::string& name, Icon icon, std::function<void()> click) {
        Ui::Button(buttons, name, Ui::Palette::Neutral, icon).Size(440, 96).OnClick(std::move(click));
    };
    // Makes a click handler for one state. Menu and state are captured by value, as the handler
    // outlives this function, and the state is cast because OnClickSwitchUI takes an int.
    const auto page = [menu](StateUI state) {
        return [menu, state] { menu->OnClickSwitchUI(static_cast<int>(state)); };
    };
    // OnClickResume comes first, and then the page is switched off here directly, without going
    // through a change of state.
    item("Resume", Icon::Play, [menu, main] {
        menu->OnClickResume();
        main->Object().SetActive(false);
    });
    item("Map", Icon::Map, page(StateUI::Map));
    item("Settings", Icon::Settings, page(StateUI::Setting));
    item("Quests", Icon::Quest, page(StateUI::Quets));
    item("Shop", Icon::Cart, page(StateUI::Shop));
    item("Upgrades", Icon::Upgrade, page(StateUI::Upgrade));
    item("Daily rewards", Icon::Calendar, page(StateUI::Daily));
    // Credits have a method of their own on the menu and don't go through OnClickSwitchUI as the
    // six buttons above do.
    item("Credits", Icon::Info, [menu] { menu->CreditsButton(); });
}

/// The music of the radio: each station, and the tracks that it plays.
Ref<Animator> AddCreditsPage(Ui::Parent parent) {
    const auto page = Page(parent, "Credits", "");
    AddCreditsList(Ui::Group(page->Object(), "Credits list").Stretch({60, 60, 60, 130}));
    return page;
}

// Writes straight into the menu's own AllUI through a reference, filling the seven slots that
// AddMainPage leaves. A new page needs its slot set here and a button on the main page that leads
// to it.
void AddPages(Ref<N_UIGame> menu, Ui::Parent parent) {
    AllUI& pages = menu->allUI;
    pages.UIMap = Page(parent, "Map", "The city from above, with the jobs on offer.");
    // The map's page has no back button of the menu's, so it carries its own way back.
    Ui::Button(pages.UIMap->Object(), "Back to the menu", Ui::Palette::Neutral, Icon::Left)
        .Place(At::Bottom, {0, 40}, {420, Ui::ControlHeight})
        .OnClick([menu] { menu->OnClickSwitchUI(static_cast<int>(StateUI::None)); });
    // The texts from here on are fixed: these pages only describe what they stand for and hold no
    // controls of their own.
    pages.UISettingsPanel = Page(parent, "Settings", "Sound, music and the look speed are set in the city's settings.");
    pages.UIQuestPanel = Page(parent, "Quests", "No job is under way.");
    pages.UIShopPanel = Page(parent, "Shop", "Weapons, clothes and vehicles are sold in the city's shop.");
    pages.UIUpgradePanel = Page(parent, "Upgrades", "Points earned by rising a level raise health, stamina and more.");
    pages.UIDailyReward = Page(parent, "Daily rewards", "A reward waits every day that he comes back.");
    // Built apart from its neighbours because it holds a list in place of a text.
    pages.UICreditsPanel = AddCreditsPage(parent);
}

}  // namespace

// This scene doesn't build the city, so it sets up the services, the localisation and the pool
// itself before any of the interface.
void BuildOlderGameMenuScene() {
    AddServiceObjects();
    AddLocalisation();
    AddPoolAndDispatcher(SceneObject::Create("Managers"));

    const auto canvas = Ui::Canvas("Older game menu", MenuOrder);
    const auto backdrop = Poster(canvas, false);
    // The menu sits on the backdrop, the parent of the controls, the pages and both buttons, so
    // switching any of those off leaves the menu itself running.
    const auto menu = backdrop.Add<N_UIGame>();

    // What play shows under the menu: the pause button and the controls.
    const auto controls = Ui::Group(backdrop, "Controls").Stretch();
    // The menu takes this group of controls as its Player object.
    menu->Player = controls.Object();
    Ui::Label(controls, "Play goes on here.", Ui::Type::Heading).Place(At::Centre, {}, {800, 80});
    // Asks for the Main state, which is the way into the page that AddMainPage builds.
    menu->PanelButton = Ui::IconButton(backdrop, Icon::Pause)
                            .Named("Pause")
                            .Place(At::TopRight, {-40, -40})
                            .OnClick([menu] { menu->OnClickSwitchUI(static_cast<int>(StateUI::Main)); })
                            .Object();

    const auto pages = Ui::Group(backdrop, "Pages").Stretch();
    AddMainPage(menu, pages);
    AddPages(menu, pages);
    // Starts hidden, since no page is open yet, and the menu holds it as BackMenu. Its click asks
    // for the None state, the same as the map page's own button.
    menu->BackMenu = Ui::IconButton(backdrop, Icon::Left)
                         .Named("Back")
                         .Place(At::TopLeft, {40, -40})
                         .OnClick([menu] { menu->OnClickSwitchUI(static_cast<int>(StateUI::None)); })
                         .Hidden()
                         .Object();
}

}  // namespace Content
