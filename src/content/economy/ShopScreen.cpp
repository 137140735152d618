/*
 * Builds the shop screen: tabs, lists of goods, details, paints, action buttons, a mode for
 * looking round an item, and the dialogs for weapon slots and for lack of money or gems. The
 * helpers create the widgets and hand them to ShopPanel, which is told of clicks and tab changes.
 * AddShop first makes the variables for the chosen item, the shown paint and looking round, as the
 * cells, the swatches and the room behind the screen all take references to them. Opening goes
 * through an event, which the cart button in the top bar raises. Several lists are matched by
 * index alone, so their order matters.
 */
#include "content/economy/BelongingsDisplays.h"
#include "content/economy/ItemFigures.h"
#include "content/economy/Shop.h"
#include "content/foundation/Globals.h"
#include "content/interface/Panels.h"
#include "content/ui_kit/Skin.h"
#include "game/controls/widgets/TouchLook.h"
#include "game/economy/shop/BuyButtonView.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop_screen/BoxCatalogVehicle.h"
#include "game/economy/shop_screen/ShopContainer.h"
#include "game/economy/shop_screen/ShopPanel.h"
#include "game/economy/slot_dialogs/DialogWeaponSlotHelper.h"
#include "game/economy/slot_dialogs/WeaponDialogPanel.h"
#include "game/quests/views/UIHighlightsManager.h"
#include "game/ui/styling/ActivableImageComponent.h"
#include "game/ui/styling/ImageTransition.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Variable.h"
#include "packages/tween/TweenPlayer.h"
#include "packages/ui_effects/GradientTint.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;
using namespace Game::Shop;
using Ui::Icon;
namespace At = Ui::At;

namespace {

// Canvas units.
constexpr Vec2 CellSize{250, 220};
// Wide enough for two cells: less the margin of 12 on either side, 546 units remain for two cells
// of 250 and their gaps.
constexpr float ListWidth = 570;

/// A cell that is headed by its item's name.
class NamedCell : public ItemShopUI {
public:
    Ref<Gui::Label> Title;

    // Reads the name before the base class sees the item, so `data` must not be null.
    void setData(Ref<Game::Items::GameItem> data) override {
        Title->Text = data->ShopVariables.Name;
        ItemShopUI::setData(data);
    }
};

/// The price of something that is bought again and again stays in view.
enum class Stock { Once, Repeatedly };

// Makes the cell that both lists copy. Clicking it runs Select, and `stock` decides whether its
// terms can be hidden and whether a click also goes to the screen's ClickItem.
Ref<ItemShopUI> CellTemplate(Ref<ShopPanel> screen, Stock stock) {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Shop cell"));
    const auto cell = root.Add<NamedCell>();
    const auto card = Ui::CardButton(root).OnClick(cell, &ItemShopUI::Select);
    cell->selectedItem = screen->selectItem;
    cell->Title = Ui::Label(card, "", {24, true}).Top(40, {10, 0, 10, 6});
    cell->icon = Ui::Picture(card, Ui::Skin::Disc(), {190, 120});
    cell->iconVehicle = Ui::Picture(card, Ui::Skin::Disc(), {220, 160});
    cell->selectLayer = Ui::Border(card).Hidden();
    Ui::AsPanel(cell->selectLayer);
    // Things bought again and again keep their price in view, so their mark sits above it.
    cell->selectedLayer = Ui::Label(card, "In use", {26, true, Ui::Palette::Accent})
                              .Bottom(stock == Stock::Once ? 50 : 30, {0, stock == Stock::Once ? 0.0f : 50.0f, 0, 0});

    const auto terms = Ui::Group(card, "Terms").Bottom(50);
    // For things bought once, the layer is the terms themselves, and "In use" takes the same strip
    // of 50 units. For repeated goods the cell gets an empty group instead, so switching
    // `buyLayer` leaves their price alone.
    cell->buyLayer = stock == Stock::Once ? terms : Ui::Group(card, "Not owned");
    const auto price = Ui::Group(terms, "Price");
    cell->price = price;
    cell->btnBuy = price.Add<Game::UI::BuyButtonView>();
    cell->btnBuy->m_CurrencyIcon = Ui::Picture(price, Icon::Cash, 40).Place(At::Left, {50, 0});
    cell->btnBuy->m_PriceLabel = Ui::Label(price, "", Ui::Type::Strong).Stretch({100, 0, 10, 0}).Aligned(At::Left);
    cell->btnBuy->m_StackLabel = Ui::HudLabel(card, "", {24, true}).Place(At::Right, {-8, -36}, {80, 34});
    // Price and videos are two groups within the terms, handed to the cell separately so that
    // either can be shown without the other.
    const auto videos = Ui::Group(terms, "Videos");
    cell->ads = videos;
    Ui::Picture(videos, Icon::Video, 40).Place(At::Left, {50, 0});
    cell->textWatchCount = Ui::Label(videos, "", Ui::Type::Strong).Stretch();

    // A second handler beside Select: in the supplies list a tap on the card is also passed on
    // with the cell's item, as there is no need to choose first and press a button after.
    if (stock == Stock::Repeatedly) card.OnClick([screen, cell] { screen->ClickItem(cell->Data()); });
    return cell;
}

void AddSubTabs(Ref<ShopPanel> screen, Ui::Parent list, const std::vector<std::string>& names,
                void (ShopPanel::*choose)(int)) {
    // The rows of kinds share one place and start hidden. They are appended to `subTab` in the
    // order of the calls, and that order has to be the one of the main tabs.
    const auto tabs = Ui::TabGroup(list, names).Top(68).Hidden();
    tabs->onChooseIndex.Bind(screen, choose);
    screen->subTab.push_back(tabs);
}

void AddGoodsList(Ref<ShopPanel> screen, Ui::Parent body) {
    using Game::Vehicle::VehicleType;
    using Game::Weapons::WeaponTypes;
    const auto page = Ui::Group(body, "Goods");
    // One entry for each main tab, in order: Supplies has no layer here, and Clothes, Vehicles and
    // Weapons share a single page. `mainTab` must exist before this runs.
    screen->mainTab->groupLayer = {nullptr, page, page, page};

    const auto tabs = Ui::Group(page, "Kinds").Place(At::TopLeft, {}, {1100, 68});
    // The empty first entry stands for Supplies, which has no kinds. It puts clothes at 1,
    // vehicles at 2 and weapons at 3, as in the main tabs.
    screen->subTab = {nullptr};
    // The types and the tab names below are paired by position: Body with "Tops", Bottom with
    // "Legs", Head with "Hats". A kind added or moved in one list must be added or moved in the
    // other.
    Globals()->clothesTab = {ClothesType::Body, ClothesType::Bottom, ClothesType::Head};
    AddSubTabs(screen, tabs, {"Tops", "Legs", "Hats"}, &ShopPanel::SetIndexTabCloth);
    // Same pairing as for clothes: index 1 is Motorbike and reads "Cruisers", index 2 is MotoSport
    // and reads "Racers".
    Globals()->VehicleTab = {VehicleType::Car, VehicleType::Motorbike, VehicleType::MotoSport, VehicleType::Bicycle,
                             VehicleType::Tank};
    AddSubTabs(screen, tabs, {"Cars", "Cruisers", "Racers", "Cycles", "Tanks"}, &ShopPanel::SetIndexTabVehicle);
    // Six types for six names, again by position; SMG, at index 1, is the one labelled "Rapid".
    Globals()->weaponTypeOrder = {WeaponTypes::Pistol, WeaponTypes::SMG,   WeaponTypes::Shotgun,
                                  WeaponTypes::Rifle,  WeaponTypes::Heavy, WeaponTypes::Melee};
    AddSubTabs(screen, tabs, {"Pistols", "Rapid", "Shotguns", "Rifles", "Heavy", "Melee"},
               &ShopPanel::SetIndexTabWeapon);

    // Both anchors are on the left edge, so the negative right margin is what gives the plate its
    // width of 570. The 88 at the top clears the tabs' 68 units and leaves a gap of 20.
    const auto plate = Ui::Plate(page, Ui::Palette::Glass).Span(At::BottomLeft, At::TopLeft, {0, 0, -ListWidth, 88});
    const auto list = Ui::ScrollGrid(plate, CellSize).Stretch(Ui::Margins::All(12));
    screen->scrollItem = list;
    // Cells belong inside the scrolled area; placed on the grid's outer frame they would not
    // scroll with it.
    screen->attachMent = list.Inside();
    screen->itemTemplate = CellTemplate(screen, Stock::Once);
    screen->arrowIcon = Ui::Picture(plate, Icon::Down, 40).Place(At::Bottom, {0, -34});
}

void AddSuppliesList(Ref<ShopPanel> screen, Ui::Parent body) {
    // Hidden at first, and separate from the goods page: this list has its own container and its
    // own template, the one that keeps prices in view.
    const auto plate = Ui::Plate(body, Ui::Palette::Glass).Named("Supplies list").Hidden();
    Ui::Label(plate, "Tap to buy", Ui::Type::Caption).Top(56);
    screen->shopTabPackage = plate.Add<ShopContainer>();
    // The top margin of 56 equals the height of the caption, so the first row begins just under
    // it.
    screen->shopTabPackage->attachMent =
        Ui::ScrollGrid(plate, CellSize).Stretch({Ui::Gap, Ui::Gap, Ui::Gap, 56}).Inside();
    screen->shopTabPackage->itemTemplate = CellTemplate(screen, Stock::Repeatedly);
}

void AddDetails(Ref<ShopPanel> screen, Ui::Parent body) {
    const auto box = Ui::Group(body, "Details").Hidden();
    screen->boxInfo = Ui::AsPanel(box);

    // Weapon and vehicle figures lie in the same box, which starts hidden.
    screen->weaponInfo = WeaponFigures(box, FiguresHeight);
    screen->vehicleInfo = VehicleFigures(box, FiguresHeight);
    // The box stays closed for clothes: a garment has its name and description alone.
    screen->clothesInfo = ClothesFigures(body, 150);
}

void AddPaints(Ref<ShopPanel> screen, Ui::Parent body) {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Paint")).Size(76, 76);
    const auto swatch = root.Add<ItemCatalogVehicle>();
    const auto button = Ui::CardButton(root, Color::White).OnClick(swatch, &ItemCatalogVehicle::SelectItem);
    // The swatch holds the same paint variable as the room behind the screen, so both follow one
    // value.
    swatch->selectCatalog = screen->selectCatalogIndex;
    // The gradient sits on the button's face, which is white so that it adds no colour of its own
    // to the paint.
    swatch->gradient = button->Face->Object().AddComponent<UiEffects::GradientTint>();
    // Negative margins put the border 6 units outside the swatch on every side, where it does not
    // cover the paint.
    swatch->selectObject = Ui::Border(root).Stretch(Ui::Margins::All(-6));

    const auto row = Ui::ItemGrid(body, {90, 84}, 8).Named("Paints").Bottom(84, {.Left = 120, .Bottom = 10}).Hidden();
    screen->boxCatalogVehicle = row.Add<BoxCatalogVehicle>();
    screen->boxCatalogVehicle->attachMent = row;
    screen->boxCatalogVehicle->itemTemplate = swatch;
}

void AddActions(Ref<ShopPanel> screen, Ui::Parent body) {
    // Every action starts hidden in the bottom right corner. Buy, Equip, Watch and Wait take
    // exactly the same place, so no two of them should be shown at once.
    const auto action = [&](const char* text, Color color, Icon icon, float y = 0) {
        return Ui::Button(body, text, color, icon).Place(At::BottomRight, {0, y}, {DetailsWidth, 104}).Hidden();
    };
    screen->btnBuy = action("Buy", Ui::Palette::Good, Icon::Cart).OnClick([screen] { screen->Buy(); });
    screen->btnEquip = action("Equip", Ui::Palette::Accent, Icon::None).OnClick(screen, &ShopPanel::Equip);
    screen->btnAds = action("Watch", Ui::Palette::Special, Icon::Video).OnClick(screen, &ShopPanel::Watch);
    // Has no click handler: it tells the player to wait and does nothing when pressed.
    screen->btnCoolDown = action("Wait", Ui::Palette::Neutral, Icon::Clock);
    // Raised by 124, a button's height of 104 and a gap of 20, so it can be shown above one of the
    // others. The note on the required level uses that same place.
    screen->btnWatchChooseCatalog =
        action("Keep paint", Ui::Palette::Special, Icon::Video, 124).OnClick(screen, &ShopPanel::WatchChooseCatalog);
    screen->requireLevel = Ui::HudLabel(body, "").Place(At::BottomRight, {0, 124}, {DetailsWidth, 50}).Hidden();
}

/// Fades the lists away, and lets a drag anywhere turn the view round the item.
void AddLookingRound(Ref<ShopPanel> screen, const Ui::PageFrame& page) {
    // The group gives the body one alpha, so a single track from 1 to 0 fades the lists, details
    // and buttons together.
    page.Body.Add<Gui::CanvasGroup>();
    screen->tweenPreviewModel = screen->Object().AddComponent<Tween::TweenPlayer>();
    screen->tweenPreviewModel->Tracks = {{page.Body, Tween::TweenPlayer::Track::Kind::Alpha, Vec3::One, Vec3::Zero}};

    // Hangs from the page's root and not from its body, or it would fade away with the lists.
    const auto cover = Ui::Group(page.Root, "Looking round").Hidden();
    const auto drag = Ui::Backdrop(cover, Color::Clear).Named("Turntable").Add<TouchLook>();
    drag->usePointer = drag->ignoreBlockInput = true;
    // Makes the click handler for either direction. The cover and the shared variable change
    // together, so the cover that catches the drag is there just while the variable says the
    // player is looking round.
    const auto look = [cover = cover.Object(), looking = screen->previewModel](bool on) {
        return [cover, looking, on] {
            cover->SetActive(on);
            looking->SetValue(on);
        };
    };
    Ui::HudLabel(cover, "Drag to turn").Place(At::Bottom, {0, 140});
    Ui::Button(cover, "Done", Ui::Palette::Neutral).Place(At::Bottom, {0, Ui::Inset}).OnClick(look(false));
    // Goes on the goods page, the last entry of `groupLayer`, so AddGoodsList must have run
    // before. Supplies get no such button.
    Ui::IconButton(screen->mainTab->groupLayer.back(), Icon::Eye)
        .Named("Look round")
        .Place(At::Right)
        .OnClick(look(true));
}

Ref<Velmo::CustomizableUI::ActivableImageComponent> DimmedWhenInactive(Ref<Gui::Image> image) {
    const auto look = image->Object().AddComponent<Velmo::CustomizableUI::ActivableImageComponent>();
    look->activableImage.image = image;
    // Takes the image's tint as it is at this moment for the first of the two colours, so any tint
    // must be set before the call. The second is a faint grey blue at 0.3 alpha.
    look->Transitor().SetColorTintTransition({Ui::Swatch(image->Tint), Ui::Swatch(Color::Hex(0x8090B0, 0.3f))});
    look->Transitor().SetTransition(ImageTransition::ColorTint);
    return look;
}

void AddSlotDialog(Ref<ShopPanel> screen, CityStage& stage) {
    // Six buttons of 215 take 1290 of the 1480 units, which leaves 190 for gaps and edges. There
    // is no footer, as a click on a slot is the answer.
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Choose a slot", {1480, 400}, Ui::Footer::None);
    screen->chooseSlotWeapon = Ui::AsPopUp(dialog);
    dialog.Close.OnClick([panel = screen->chooseSlotWeapon] { panel->Close(); });
    const auto rules = dialog.Root.Add<WeaponDialogPanel>();
    rules->DialogPanelTypes = {Game::Items::ItemsTypes::Weapon};

    const auto row = Ui::Row(dialog.Body).Aligned(At::Centre);
    int index = 1;  // The first slot holds the fists.
    // The names stand in the order of the slots: "Close combat" gets index 1 and "Extra" gets 6. A
    // name put in between would shift the index of all that follow.
    for (const char* name : {"Close combat", "Sidearm", "Main", "Big guns", "Spare", "Extra"}) {
        const auto button = Ui::CardButton(row, Ui::Palette::Neutral).Place(At::Centre, {}, {215, 200});
        Ui::Label(button, name, {24, true}).Bottom(50);
        const auto slot = button.Add<Game::Weapons::DialogWeaponSlotHelper>();
        slot->DialogPanel = rules;
        slot->SlotIndex = index++;
        slot->Button = button;
        // Border and picture get a dimming component each, so the slot can fade one without the
        // other.
        slot->ButtonIcon = DimmedWhenInactive(Ui::Border(button));
        slot->ItemIcon =
            DimmedWhenInactive(Ui::Picture(button, Ui::Skin::Disc(), {180, 120}).Place(At::Centre, {0, 20}));
        button.OnClick(slot, &DialogSlotHelper::OnClick);
        // The dialog's rules and the slot refer to each other, so a new slot needs both links:
        // `DialogPanel` above and its place in this list.
        rules->DialogHelpers.push_back(slot);
    }
}

/// A note that the player is short of something, with where more of it comes from.
Ui::Element ShortOfNote(CityStage& stage, const std::string& title, const std::string& where) {
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, title, {860, 400});
    const Ui::Element panel = Ui::AsPopUp(dialog);
    Ui::Label(dialog.Body, where).Stretch();
    // One handler serves both the dialog's own close button and OK.
    const auto close = [panel] { panel->Close(); };
    dialog.Close.OnClick(close);
    Ui::Button(dialog.Buttons, "OK").OnClick(close);
    return panel;
}

void AddShortOfMoneyDialog(CityStage& stage, ShopManager& shop) {
    const Ui::Element panel = ShortOfNote(stage, "Not enough money", "Missions and jobs round the city pay well.");
    // Lack of money is announced by an event, to which the note listens, with the panel given as
    // the listener's owner. For gems the shop manager is handed the note's object itself.
    shop.buyMoneyEvent = MakeAsset<::Events::AssetEvent>("Short of money");
    shop.buyMoneyEvent->Add(panel.Get(), [panel] { panel->Show(); });
}

void AddShortOfGemsDialog(CityStage& stage, ShopManager& shop) {
    shop.BuyGemsPanel = ShortOfNote(stage, "Not enough gems", "Free gems and the daily rewards bring more.")->Object();
}

}  // namespace

void AddShop(CityStage& stage) {
    // The manager is used at once, so it must already be in a loaded scene when AddShop runs.
    const auto shop = FindInScenes<ShopManager>();
    shop->ShopIcons.Money = Ui::IconSprite(Icon::Cash);
    shop->ShopIcons.Gems = Ui::IconSprite(Icon::Gem);
    shop->ShopIcons.MoneyColor = Ui::Swatch(Ui::Palette::Money);
    shop->ShopIcons.GemColor = Ui::Swatch(Ui::Palette::Gems);
    shop->ShopIcons.LockedSlotSprite = Ui::IconSprite(Icon::Lock);

    const auto screen = Ui::Group(stage.Screens, "Shop screen").Add<ShopPanel>();
    screen->showShopEvent = OpenShopEvent();
    // These three variables must be made before the helpers below run: the cells, the swatches and
    // the room copy the references, and would keep empty ones if they were made later.
    screen->selectItem = MakeAsset<::Events::ObjectVariable>("Selected item");
    screen->previewModel = MakeAsset<::Events::BoolVariable>("Looking round");
    screen->selectCatalogIndex = MakeAsset<::Events::IntVariable>("Shown paint");

    const Ui::PageFrame page = Ui::Page(screen->Object(), "Shop");
    // A clear ground lets the room behind the screen show through.
    page.Ground.Tinted(Color::Clear);
    // What gets hidden is the page and not the object that carries ShopPanel, so the panel itself
    // stays active while the shop is closed.
    screen->container = Ui::AsPanel(page.Root.Hidden(), UIState::Shop);
    Ui::WithKey(page.Back, Key::B).OnClick(screen, &ShopPanel::Close).OnClick([] {
        // A purchase that ended a job here lit the way out of the store; leaving this shop is that way taken.
        if (const auto guide = Game::GlobalComponent::Qwest::UIHighlightsManager::Instance())
            guide->ActivateExitShopButtonsHighlights(false);
    });
    // Some goods are priced in gems, so both purses are in the corner; the tabs sit left of them.
    AddCounter(page.Corner, Game::Character::PlayerInfoType::Money, Icon::Cash);
    AddCounter(page.Corner, Game::Character::PlayerInfoType::Gems, Icon::Gem);

    // The tabs are 960 wide and centred 120 left of the middle, so they begin 480 + 120 = 600
    // units left of it. The title's right margin below is worked out from the same two constants,
    // so moving the tabs moves its end as well.
    constexpr Vec2 TabsOffset{-120, -24};
    constexpr Vec2 TabsSize{960, 68};
    screen->mainTab =
        Ui::TabGroup(page.Root, {"Supplies", "Clothes", "Vehicles", "Weapons"}).Place(At::Top, TabsOffset, TabsSize);
    // The title ends where the tabs begin, and a longer one in another language shrinks to fit there.
    page.Title.Span({0, 0}, {0.5f, 1},
                    {.Left = 2 * Ui::Inset + Ui::ControlHeight, .Right = TabsSize.x / 2 - TabsOffset.x + Ui::Gap});
    screen->mainTab->onChooseIndex.Bind(screen, &ShopPanel::ChooseShopCategory);
    // Whenever the page is shown it goes to the weapons, whichever tab was open when it was last
    // closed.
    screen->container->onShowEvent.Bind([tabs = screen->mainTab] { tabs->changeTab(ShopPanel::WeaponsTab, true); });

    // The goods list comes before looking round, which puts its button on the page made here. The
    // calls also rely on `mainTab` and the variables set above.
    AddGoodsList(screen, page.Body);
    AddSuppliesList(screen, page.Body);
    AddDetails(screen, page.Body);
    AddPaints(screen, page.Body);
    AddActions(screen, page.Body);
    AddLookingRound(screen, page);
    AddSlotDialog(screen, stage);
    AddShortOfMoneyDialog(stage, *shop);
    AddShortOfGemsDialog(stage, *shop);
    // The room copies the screen's variables when it is built, so it needs a screen that already
    // has them.
    AddShopRoom(*screen);

    // Key B works both ways: here it opens the shop, and on the page's back button it closes it.
    Ui::WithKey(Ui::HudButton(stage.TopBar, Icon::Cart, 72), Key::B).Named("Shop").OnClick([] {
        OpenShopEvent()->Raise();
    });
}

}  // namespace Content
