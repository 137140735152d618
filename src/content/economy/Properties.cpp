/*
 * Puts three buildings up for sale and lets the player buy them from a map dialog. A fixed table
 * feeds two steps: the first makes a catalogue item from each row, and the last puts a mark in the
 * city for each item, matched to its row by index, so both must keep the table's order. Between
 * them come the time managers, the blackout and the dialog, with the overhead map on one side and
 * a single shared panel on the other. A mark carries its item and that panel; the panel's buttons
 * call back into it.
 */
#include "content/economy/Properties.h"

#include "content/city/CityPlan.h"
#include "content/economy/Goods.h"
#include "content/interface/Panels.h"
#include "content/places/OverheadMap.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/info_panels/ShopInfoRequirementPanel.h"
#include "game/economy/items/GameItemProperty.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/offers/InteractivePanelContainer.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/startup/CheckInternet.h"
#include "game/foundation/time/DataMaster.h"
#include "game/foundation/time/DateMaster.h"
#include "game/ui/map/MapManager.h"
#include "game/ui/minimap/MarkForProperty.h"
#include "game/ui/minimap/MiniMap.h"
#include "game/ui/state/BlackScreenShow.h"

namespace Content {

using namespace Engine;
using CityPlan::Side;
namespace At = Ui::At;
using Ui::Icon;

namespace {

/// A shop house in the middle of a side of a cell, sold as it stands. Gem-priced ones pay in gems.
struct PropertyRow {
    int Id;
    std::string Name;
    std::string Description;
    // Column, row and side together pick the stretch of pavement where the building's mark stands.
    int Column;
    int Row;
    Side Facing;
    // Counted in gems when InGems is set, otherwise in money. The garage costs 8000 and pays 1200
    // a period, so the seventh payment covers it.
    int Price;
    bool InGems;
    int Income;
    // Handed to the catalogue item as text and not checked here, so a new row should keep the form
    // of the others.
    std::string Period;
};

const std::vector<PropertyRow>& PropertyRows() {
    // The first pays back in an hour of play; the dearer ones pay more, less often.
    static const std::vector<PropertyRow> rows = {
        {600, "Corner Bakery", "Bread at dawn, rent at dusk.", 3, 2, Side::North, 3000, false, 300, "0:10:00"},
        {601, "Dockside Garage", "Oil, tyres and no questions.", 6, 1, Side::South, 8000, false, 1200, "0:30:00"},
        {602, "Rooftop Studio", "Photographers pay well for the light.", 7, 7, Side::East, 40, true, 5, "1:00:00"},
    };
    return rows;
}

// The result has one item per table row, in the same order. AddMarks relies on that to find the
// row of an item again.
std::vector<Ref<GameItemProperty>> AddListings(SceneObject& catalogue) {
    using Game::Items::ItemsTypes;
    std::vector<Ref<GameItemProperty>> listings;
    for (const PropertyRow& row : PropertyRows()) {
        const auto item = AddItem<GameItemProperty>(catalogue, row.Id, ItemsTypes::Property, row.Name, row.Price);
        item->ShopVariables.Description = row.Description;
        item->ShopVariables.ItemIcon = item->ShopVariables.IconIngame = Ui::IconSprite(Icon::Building);
        item->ShopVariables.gemPrice = row.InGems;
        item->Income = row.Income;
        item->Period = row.Period;
        listings.push_back(item);
    }
    return listings;
}

/// The black screen that covers a journey to a property.
void AddBlackout(CityStage& stage) {
    // It lies among the marks and lets the pointer through, so the screen does not catch taps even
    // while it is shown. It starts hidden, and BlackScreenShow gets hold of it to show it.
    const auto black = Ui::Backdrop(stage.Marks, Color::Black).Named("Blackout");
    black->TakesPointer = false;
    stage.AddManager<BlackScreenShow>("Blackout")->BlackScreen = black.Hidden();
}

// Builds the line "Needs … and …" with empty texts for the level and the VIP level. The panel gets
// each text and also its object, so that either half, or the "and" between them, can be switched
// off without the rest.
Ref<Game::Shop::ShopInfoRequirementPanel> RequirementPanel(Ui::Parent parent) {
    const auto root = Ui::Group(parent, "Requirement").Size(0, 56);
    const auto panel = root.Add<Game::Shop::ShopInfoRequirementPanel>();
    const auto row = Ui::Row(root).Stretch().Aligned(At::Centre);
    panel->m_Panel = row;
    panel->m_CanvasPanel = root.Add<Gui::CanvasGroup>();
    // A straight line from 0 to 1, so the fade runs evenly.
    panel->m_AlphaCurve = Curve::Linear({{0, 0}, {1, 1}});
    panel->m_AnimationSpeed = 4;
    Ui::Label(row, "Needs", Ui::Type::Caption).Size(120, 56);
    panel->m_LvlText = Ui::Label(row, "", Ui::Type::Strong).Size(160, 56).Tinted(Ui::Palette::Danger);
    panel->m_LvlObject = panel->m_LvlText->Object();
    panel->m_SeparatorObject = Ui::Label(row, "and", Ui::Type::Caption).Size(70, 56).Object();
    panel->m_VIPText = Ui::Label(row, "", Ui::Type::Strong).Size(160, 56).Tinted(Ui::Palette::Danger);
    panel->m_VIPObject = panel->m_VIPText->Object();
    return panel;
}

// One line of the panel: icon, caption and an empty value. The value's label is returned, because
// the caller stores it in the panel, which has to fill it.
Ref<Gui::Label> Fact(Ui::Parent column, const std::string& name, Icon icon) {
    const auto row = Ui::Row(column, 16).Size(0, 56);
    Ui::Picture(row, icon, 40);
    Ui::Label(row, name, Ui::Type::Caption).Size(220, 56)->Alignment = At::Left;
    const auto value = Ui::Label(row, "", Ui::Type::Strong).Size(300, 56);
    value->Alignment = At::Left;
    return value;
}

/// Closes the property's panel and the dialog, and lets the overhead map follow the hero again.
void Close(Ref<InteractivePanelContainer> panel, Ui::Element popUp) {
    // The dialog can be closed before any building was tapped. The panel is then still hidden and
    // needs no reset, but the dialog and the map below are dealt with either way.
    if (panel->Object().IsActiveInScene()) {
        panel->SetDefaultValue();
        panel->Object().SetActive(false);
    }
    popUp->Close();
    // Undoes the ChangeMapSize(true) of the "Properties" button. Every way of closing the dialog
    // has to come through here, or the map stays at its large size.
    Game::MiniMap::MiniMap::Instance()->ChangeMapSize(false);
}

/// The panel of the property that was tapped: what it costs and pays, and the buttons for what can be done with it.
Ref<InteractivePanelContainer> AddPanel(Ui::Parent parent, Ui::Element popUp, Ref<Kr::Scripts::MapManager> map) {
    // The panel is built once and filled anew for whichever building is tapped, so the labels
    // start empty. It stays hidden until a mark brings it up.
    const auto root = Ui::Panel(parent, Ui::Palette::Card).Named("Property");
    const auto panel = root.Add<InteractivePanelContainer>();
    panel->InteractivePanelAnimator = root.Add<Animator>();
    const auto connection = root.Add<CheckInternet>();

    const auto column = Ui::Column(root, 14).Stretch(Ui::Margins::All(Ui::Inset));
    // The connection check holds the whole column on one side and the "No connection" label on the
    // other, so one can stand in for the other.
    connection->Propertys = column;
    panel->NameProperty = Ui::Label(column, "", Ui::Type::Title).Size(0, 70);
    const auto picture = Ui::Row(column, 24).Size(0, 130);
    panel->ImageOfProperty = Ui::Picture(picture, Icon::Building, 120);
    panel->Description = Ui::Paragraph(picture, "").Size(480, 130);
    panel->Income = Fact(column, "Pays", Icon::Cash);
    panel->Period = Fact(column, "Every", Icon::Clock);
    panel->Remaining = Fact(column, "Next pay in", Icon::Calendar);
    panel->WaitingPanel = Ui::Label(column, "Asking the clock...", Ui::Type::Caption).Size(0, 40).Hidden().Object();
    panel->RequirementPanel = RequirementPanel(column);

    const auto price = Ui::Row(column, 16).Named("Price").Size(0, Ui::ControlHeight).Aligned(At::Centre);
    panel->PricePanel = price;
    // The cash picture is just a start: the panel keeps the icon because some buildings are priced
    // in gems.
    panel->PriceIcon = Ui::Picture(price, Icon::Cash, 48);
    panel->Price = Ui::Label(price, "", Ui::Type::Heading).Size(200, Ui::ControlHeight);
    Ui::Button(price, "Buy", Ui::Palette::Good, Icon::Cart).OnClick(panel, &InteractivePanelContainer::Buy);

    const auto actions = Ui::Row(column, 16).Named("Actions").Size(0, Ui::ControlHeight).Aligned(At::Centre);
    panel->CheckedButton = Ui::Button(actions, "Collect", Ui::Palette::Accent, Icon::Coin)
                               .OnClick(panel, &InteractivePanelContainer::SetMoney)
                               .Object();
    // Teleport comes before Close, because Close resets the panel and with it what the panel knows
    // of the building. ToggleMap is called just when the map's menu is open, since toggling a
    // closed map would open it.
    panel->TeleportButton = Ui::Button(actions, "Go there", Ui::Palette::Info, Icon::Pin).OnClick([panel, popUp, map] {
        panel->Teleport();
        Close(panel, popUp);
        if (map->menuPanel->Object().IsActiveInScene()) map->ToggleMap();
    });

    // It hangs from the root and not from the column, so it lies over the panel without taking a
    // place in the column's layout.
    const auto poor = Ui::Panel(root, Ui::Palette::Panel).Named("Too little money").Place(At::Centre, {}, {560, 300});
    Ui::Paragraph(poor, "You cannot afford this yet.").Top(120, Ui::Margins::All(Ui::Inset));
    Ui::Button(poor, "OK", Ui::Palette::Neutral).Place(At::Bottom, {0, 30}).OnClick([poor = poor.Object()] {
        poor->SetActive(false);
    });
    panel->DontHaveMoneyPanel = poor.Hidden();

    const auto offline = Ui::Label(root, "No connection", Ui::Type::Heading).Hidden();
    // Both fields get the same label, so whichever one the check switches, the same message is
    // affected.
    connection->Another = connection->InternetConnectionPanel = offline.Object();
    root.Hidden();
    return panel;
}

// All marks share the one panel; what differs is the item that each mark carries. The row is
// looked up with at(), so a list longer than the table throws instead of reading past its end.
void AddMarks(CityStage& stage, const std::vector<Ref<GameItemProperty>>& listings,
              Ref<InteractivePanelContainer> panel) {
    for (std::size_t index = 0; index < listings.size(); ++index) {
        const PropertyRow& row = PropertyRows().at(index);
        const Pose front = CityPlan::PavementSpot(row.Column, row.Row, row.Facing);
        const auto object = stage.Scenery->AddChild(row.Name, front.Position, front.Rotation);
        const auto mark = object->AddComponent<Game::MiniMap::MarkForProperty>();
        mark->GameItemProperty = listings[index];
        // The badge's colour tells the currency on the map: the studio gets the gem colour, the
        // other two the money colour.
        mark->IconImage = Ui::BadgeSprite(Icon::Building, row.InGems ? Ui::Palette::Gems : Ui::Palette::Money);
        mark->SortLayer = 2;
        mark->PropertyPanel = mark->InteracitvePanel = panel->Object();
    }
}

}  // namespace

// The catalogue must exist before the items are added, and the items before the marks that refer
// to them. The panel also has to come before the marks, which open it.
void AddProperties(CityStage& stage) {
    const auto listings = AddListings(Game::Items::ItemsManager::Instance()->Object());
    stage.AddManager<DataMaster>("Property stamps");
    stage.AddManager<DateMaster>("Property clock");
    AddBlackout(stage);

    // The full map may be closed at this point, and a search without inactive objects would then
    // miss it. The result is used unchecked below, so the full map must have been built.
    const auto map = FindInScenes<Kr::Scripts::MapManager>(Inactive::Include);
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Properties", {1760, 1000}, Ui::Footer::None);
    const Ui::Element popUp = Ui::AsPopUp(dialog);
    // The map takes 820 of the dialog's 1760 and the side group 780, which leaves 160 for the two
    // insets and the gap between.
    ShowOverheadMap(Ui::Group(dialog.Body, "Map").Place(At::Left, {Ui::Inset, 0}, {820, 820}));
    const auto side = Ui::Group(dialog.Body, "Side").Place(At::Right, {-Ui::Inset, 0}, {780, 820});
    // The hint shares its group with the property panel, so it is what the player reads while the
    // panel is hidden.
    Ui::Paragraph(side, "Tap a building on the map to see what it costs and what it pays.")
        .Place(At::Centre, {}, {640, 200});
    const auto panel = AddPanel(side, popUp, map);
    // The dialog has no footer, and its close button is wired by hand, since closing must also
    // reset the panel and the map's size.
    dialog.Close.OnClick([panel, popUp] { Close(panel, popUp); });
    AddMarks(stage, listings, panel);

    Ui::Button(map->menuPanel->Object(), "Properties", Ui::Palette::Good, Icon::Building)
        .Place(At::BottomLeft, {40, 40}, {380, 90})
        .OnClick([popUp] {
            // The whole city, with the hero's pointer on it.
            Game::MiniMap::MiniMap::Instance()->ChangeMapSize(true);
            popUp->Show();
        });
}

}  // namespace Content
