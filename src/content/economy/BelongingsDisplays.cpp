/*
 * Fills the HUD with what the player owns: counters in the top bar, level and experience among the
 * vitals, usable items and running power-ups on the belt, and an offer of rounds beside the
 * weapon. Each display is a widget with a component on it that is given its data source and the
 * labels to write to; the texts set here are only starting values. The stage's HUD containers, the
 * player manager and the pickup manager must exist first, because their objects are used without a
 * check.
 */
#include "content/economy/BelongingsDisplays.h"

#include "content/economy/FreeOffers.h"
#include "content/economy/LevelUpEffect.h"
#include "content/interface/Panels.h"
#include "content/ui_kit/UiKit.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RatioFitter.h"
#include "game/economy/equipment/PlayerEquipmentItemDisplay.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/economy/power_ups/PowerUpTimeStatusItem.h"
#include "game/economy/power_ups/PowerUpTimeStatusPanel.h"
#include "game/economy/shop_screen/ShopAmmoPopup.h"
#include "game/player/body/PlayerManager.h"
#include "game/ui/displays/PlayerInfoDisplayUI.h"
#include "game/ui/displays/PlayerIntInfoDisplay.h"

namespace Content {

using namespace Engine;

namespace {

// The button works on the very item it is given, both for its count and for its use, and takes its
// name from the item's shop entry. That entry must therefore be filled in before the belt is
// built.
void AddBeltButton(CityStage& stage, Ref<Game::Items::GameItem> item, Ui::Icon icon) {
    const auto button = Ui::HudButton(stage.Belt, icon, 84).Named(item->ShopVariables.Name);
    const auto display = button.Add<PlayerEquipmentItemDisplay>();
    display->gameItem = item;
    display->amountText = Ui::HudLabel(button, "0").Place(Ui::At::BottomRight, {6, -6}, {44, 36});
    button.OnClick(display, &PlayerEquipmentItemDisplay::UseEquipmentItem);
}

/// A button on the weapon's plate that offers a stack of its rounds for a video.
void AddRoundsOffer(CityStage& stage) {
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "More Rounds", {900, 520});
    const auto offer = dialog.Root.Add<Kr::Scripts::ShopAmmoPopup>();
    offer->popUp = Ui::AsPopUp(dialog);
    // The lambda keeps its own copy of the reference, as the local `offer` is gone by the time
    // anyone clicks.
    dialog.Close.OnClick([popUp = offer->popUp] { popUp->Close(); });
    // The sentence is made of three labels so that the number alone can change and stand out.
    // Their widths and the gaps come to 340 + 120 + 140 + 2 * 16 = 632, which fits the dialog's
    // 900.
    const auto row = Ui::Row(dialog.Body, 16).Top(120, {.Top = 40}).Aligned(Ui::At::Centre);
    Ui::Label(row, "Watch a video for", Ui::Type::Heading).Size(340, 80);
    offer->ammoCanBuy = Ui::Label(row, "", Ui::Type::Title).Size(120, 80).Tinted(Ui::Palette::Accent);
    Ui::Label(row, "rounds", Ui::Type::Heading).Size(140, 80);
    Ui::Paragraph(dialog.Body, "They go to the weapon in your hands, and it is loaded at once.", Ui::Type::Caption)
        .Place(Ui::At::Top, {0, -170}, {760, 80});
    Ui::Button(dialog.Buttons, "Watch", Ui::Palette::Special, Ui::Icon::Video)
        .OnClick(offer, &Kr::Scripts::ShopAmmoPopup::WatchToBuy);

    // The plate is found by the name "Weapon", so it must already be in the status area under that
    // name.
    Ui::HudButton(stage.Status->FindChild("Weapon"), Ui::Icon::Plus, 52)
        .Named("More rounds")
        .Place(Ui::At::BottomLeft, {-56, -60})
        .OnClick(offer, &Kr::Scripts::ShopAmmoPopup::Show);
}

void AddLevel(CityStage& stage) {
    const auto plate = Ui::Plate(stage.Vitals, Ui::Palette::Glass).Named("Level").Size(380, 60);
    // The plate is added after the other vitals, so it is moved to the front to come first among
    // them.
    plate.Object()->SetSiblingIndex(0);
    const auto display = plate.Add<Kr::Scripts::PlayerInfoDisplayUI>();
    // The data is taken from the manager once, at this point, so the manager must already hold it.
    display->playerData =
        FindInScenes<Game::Character::CharacterController::PlayerManager>(Inactive::Include)->playerData;
    display->level = Ui::Label(plate, "", Ui::Type::Strong).Place(Ui::At::Left, {10, 0}, {120, 50});
    display->expSlide = Ui::Bar(plate, Ui::Palette::Experience).Place(Ui::At::Right, {-14, 0}, {225, 30});
    // The figures have exactly the bar's place and size, so they lie on top of it. Both reach 14 +
    // 225 = 239 units in from the right of a plate 380 wide, which leaves the first 141 for the
    // level.
    display->exp = Ui::HudLabel(plate, "", {20, true}).Place(Ui::At::Right, {-14, 0}, {225, 30});
}

// Equal to the size given to the belt's buttons above, where it is written out as 84. Change both
// together, or tiles and buttons will differ in height.
constexpr float BeltHeight = 84;

// Makes a template that the power-up panel copies from, not a tile on the belt. The shade starts
// at a fill of 0, so a fresh power-up shows its picture undimmed.
Ref<Game::Items::PowerUpTimeStatusItem> PowerUpTile() {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Power-up")).Size(BeltHeight, BeltHeight);
    const auto tile = root.Add<Game::Items::PowerUpTimeStatusItem>();
    tile->ShowedImage = Ui::Picture(root, Ui::Icon::Bolt, 64);
    // It darkens clockwise as the time is used.
    const auto used = Ui::Plate(root, Ui::Palette::Scrim, BeltHeight / 2).Stretch();
    used->Fill = Gui::Fill::Clockwise;
    used->FillAmount = 0;
    tile->Filler = used;
    tile->TimerText = Ui::HudLabel(root, "", {24, true}).Place(Ui::At::Bottom, {0, -4}, {BeltHeight, 32});
    return tile;
}

/// A tile for each running power-up, with the time it has left.
void AddPowerUpTiles(CityStage& stage) {
    const auto panel = Ui::Plate(stage.Belt, Ui::Palette::Glass, BeltHeight / 2).Named("Power-ups");
    // The panel starts at the size of a single tile.
    panel.Box()->SetSize({BeltHeight, BeltHeight});
    const auto fitter = panel.Add<Gui::RatioFitter>();
    const auto grid = panel.Add<Gui::GridLayout>();
    grid->CellSize = {BeltHeight, BeltHeight};
    grid->Alignment = Ui::At::Left;
    grid->Columns = 0;
    // Comes after the fitter and the grid because it is given both, and the panel itself as the
    // container for its tiles. All of them share one object, so the tiles are laid out by the grid
    // right beside the component that adds them.
    const auto tiles = panel.Add<Game::Items::PowerUpTimeStatusPanel>();
    tiles->ContentContainer = panel;
    tiles->StatusItemPrefab = PowerUpTile();
    tiles->RatioFitter = fitter;
    tiles->GridLayoutGroup = grid;
    tiles->AdditionalAspectRatio = 0.2f;
}

}  // namespace

// `type` alone decides which of the player's numbers the chip follows, so a new counter needs just
// another call. The chip serves as the text to write to, and its icon is given as the point
// attractor.
void AddCounter(Ref<SceneObject> row, Game::Character::PlayerInfoType type, Ui::Icon icon) {
    const auto chip = Ui::Chip(row, icon, "0");
    const auto display = chip.Add<Game::UI::PlayerIntInfoDisplay>();
    display->InfoType = type;
    display->TextLink = chip;
    display->pointAttractor = Ui::IconOf(chip.Object())->Object();
}

// The order of the calls is the order in which widgets join their rows: money before gems, and on
// the belt the health kit, the armour, then the power-ups.
void AddBelongingsDisplays(CityStage& stage) {
    AddCounter(stage.TopBar, Game::Character::PlayerInfoType::Money, Ui::Icon::Cash);
    AddCounter(stage.TopBar, Game::Character::PlayerInfoType::Gems, Ui::Icon::Gem);
    AddLevel(stage);
    // Unlike the search for the player manager, this one doesn't ask for inactive objects. The
    // manager must also have its health kit and armour items assigned by now, as both are read
    // straight away.
    const auto pickups = FindInScenes<Game::PickUps::PickUpManager>();
    AddBeltButton(stage, pickups->HealthKitGameItem, Ui::Icon::Medkit);
    AddBeltButton(stage, pickups->BodyArmorGameItem, Ui::Icon::Shield);
    AddPowerUpTiles(stage);
    AddRoundsOffer(stage);
    AddFreeOffers(stage);
    AddLevelUpEffect(stage);
}

}  // namespace Content
