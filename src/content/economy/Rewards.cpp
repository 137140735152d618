/*
 * Builds the windows that hand out or sell rewards: the bonus calendar, the daily rewards, the
 * prize wheel, the gem exchange, the level and VIP sellers, and the requests for a rating. Each
 * function makes the window, adds the game component that runs it, and then fills that component's
 * fields with labels, templates and data and ties the buttons to its methods. Windows opened from
 * elsewhere are returned as pop-ups. The calendar, the daily rewards and the wheel take their
 * supplies from the PickUpManager, which must be there first, and the exchange needs the finished
 * wheel.
 */
#include "content/economy/Rewards.h"

#include <cmath>
#include <numbers>

#include "content/economy/Achievements.h"
#include "content/economy/Catalogue.h"
#include "content/economy/Goods.h"
#include "content/hero/HeroStats.h"
#include "engine/ui/CanvasGroup.h"
#include "game/combat/screen/BlackWhiteAmimation.h"
#include "game/economy/daily/DailyBonusUIButton.h"
#include "game/economy/daily/DailyBonusesManager.h"
#include "game/economy/daily/DailyRewardsConfigVariable.h"
#include "game/economy/daily/PopupDailyRewards.h"
#include "game/economy/daily/RewardDayItem.h"
#include "game/economy/equipment/PlayerEquipmentItemDisplay.h"
#include "game/economy/exchange/ExchangeConfig.h"
#include "game/economy/exchange/ExchangeCurrency.h"
#include "game/economy/exchange/ExchangeRateView.h"
#include "game/economy/exchange/ExchangeViewController.h"
#include "game/economy/items/GameItemBonus.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/levels/GameItemView.h"
#include "game/economy/levels/LevelViewController.h"
#include "game/economy/levels/RankViewController.h"
#include "game/economy/levels/VipLevelView.h"
#include "game/economy/levels/VipViewController.h"
#include "game/economy/offers/RewardPanel.h"
#include "game/economy/offers/SpinManager.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/economy/rating/RateBox.h"
#include "game/economy/rating/RateGame.h"
#include "game/economy/rating/RateGamePanel.h"
#include "game/economy/rating/StarBox.h"
#include "game/economy/rating/StarRate.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/progress/PlayerInfoType.h"
#include "game/ui/effects/UIColorBlackWhite.h"
#include "packages/events/AssetEvent.h"
#include "packages/ui_effects/Shaders.h"

namespace Content {

using namespace Engine;
namespace At = Ui::At;
using Ui::Built;
using Ui::Icon;

namespace {

// The calendar, from the first day of play. Money and gems are paid as they stand, twice after a video.
struct CalendarDay {
    Icon Picture;
    // Zero money or zero gems means that the day pays nothing in that currency.
    int Money;
    int Gems;
    // Kit and Plate default to false, so a plain money or gem day can leave them out. Either one
    // gives the day an item.
    bool Kit = false;
    bool Plate = false;
};

// The place in the list is the day: the first row becomes "Day 1". The number of rows sets the
// number of bonuses, as AddDailyBonuses goes through them all.
const std::vector<CalendarDay>& Calendar() {
    static const std::vector<CalendarDay> days = {
        {Icon::Cash, 500, 0},
        {Icon::Gem, 0, 10},
        {Icon::Medkit, 1000, 0, true},
        {Icon::Gem, 0, 20},
        {Icon::Shield, 2000, 0, false, true},
        {Icon::Gem, 0, 40},
        {Icon::Gift, 5000, 50, true, true},
    };
    return days;
}

// Makes the template from which the calendar's day buttons are copied, so it holds no day's data:
// the label is empty and the gift is a placeholder.
Ref<DailyBonusUIButton> DayButton() {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Day")).Size(170, 230);
    const auto day = root.Add<DailyBonusUIButton>();
    const auto holder = Ui::CardButton(root).Named("Holder");
    holder.OnClick(day, &DailyBonusUIButton::OnClick);
    day->m_Holder = holder;
    // This is the card's own face, so a change of its colour marks the whole card as selected or
    // not.
    day->m_BackGround = holder->Face.As<Gui::Image>();
    // The negative margin pushes the border four units out past the card on each side, so it
    // frames the card instead of covering its edge.
    day->m_Border = Ui::Border(holder, Ui::Palette::Accent).Stretch(Ui::Margins::All(-4));
    day->m_TextReward = Ui::Label(holder, "", Ui::Type::Strong).Top(56);
    const auto icon = Ui::Picture(holder, Icon::Gift, 100).Place(At::Centre, {0, -20});
    day->m_Icon = icon;
    // The greying effect and its animation both sit on the icon, so the card's face and the
    // reward's text keep their colours.
    icon.Add<UIColorBlackWhite>()->m_Shader = UiEffects::Shaders::BlackWhite();
    day->m_GrayAnimation = icon.Add<BlackWhiteAmimation>();
    day->m_GrayAnimation->speed = 6;
    // The tick has the icon's place and is a little larger, 110 against 100, so it lies right
    // across the picture.
    day->m_Checkmark =
        Ui::Picture(holder, Icon::Check, 110).Tinted(Ui::Palette::Good).Place(At::Centre, {0, -20}).Object();
    return day;
}

/// A day of the home screen's rewards: the item that it shows, and money with it.
struct RewardRow {
    // Read just when Ammo is None: true then means the medical kit and false the armour. In a row
    // with ammunition it has no effect.
    bool Kit;
    Game::Weapons::AmmoTypes Ammo;
    int Money;
};

// The template for one day in the grid. Its claim button calls ClaimReward on its own
// RewardDayItem, so each copy claims its own day.
Ref<Kr::Scripts::RewardDayItem> RewardDayTile() {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Reward day")).Size(180, 320);
    const auto day = root.Add<Kr::Scripts::RewardDayItem>();
    Ui::Plate(root);
    day->dayTxt = Ui::Label(root, "", Ui::Type::Strong).Top(50, {.Top = 12});
    day->icon = Ui::Picture(root, Icon::Gift, 96).Place(At::Centre, {0, 40});
    day->quantityTxt = Ui::Label(root, "", Ui::Type::Caption).Place(At::Centre, {0, -40}, {170, 40});
    day->btnClaim = Ui::Button(root, "Claim", Ui::Palette::Good)
                        .Place(At::Bottom, {0, 14}, {150, 70})
                        .OnClick(day, &Kr::Scripts::RewardDayItem::ClaimReward);
    return day;
}

// Gives the kit for true and the armour for false, as the PickUpManager holds them. The search
// leaves out inactive objects, so the manager must be active. The cast on the first branch gives
// both branches one common type.
Ref<Game::Items::GameItem> Supply(bool kit) {
    const auto pickups = FindInScenes<Game::PickUps::PickUpManager>();
    return kit ? Ref<Game::Items::GameItem>(pickups->HealthKitGameItem) : pickups->BodyArmorGameItem;
}

// Finds the belt's button for an item, comparing references, so it has to be the very same
// catalogue item. Hidden buttons are searched too, since a supply may not be on show yet. The
// result is null when the belt has no such button.
Ref<PlayerEquipmentItemDisplay> BeltButton(const CityStage& stage, Ref<Game::Items::GameItem> item) {
    for (const auto& display : stage.Belt->GetComponentsInChildren<PlayerEquipmentItemDisplay>(Inactive::Include)) {
        if (display->gameItem == item) return display;
    }
    return nullptr;
}

/// Where the wheel's pictures sit: the reward of sector `k` is under the pointer while the wheel is turned back
/// by 1 to 58 degrees past `k` x 60.
Vec2 SectorPlace(int sector, float radius) {
    // The middle of sector k lies 30 + 60k degrees anticlockwise from the top. Sector 0 is at 30
    // degrees, which is half the radius to the left and 0.87 of it up; sector 3 is at 210 degrees,
    // straight across the wheel from it.
    const float angle = (30 + 60 * static_cast<float>(sector)) * std::numbers::pi_v<float> / 180;
    return {-std::sin(angle) * radius, std::cos(angle) * radius};
}

/// An icon and a number beside it, left of and right of `at` in the top middle of the parent.
Built<Gui::Label> Amount(Ui::Parent parent, Icon icon, Vec2 at) {
    // The icon never changes, so just the label is returned, for the caller to keep and update.
    Ui::Picture(parent, icon, 48).Place(At::Top, at + Vec2{-40, 0});
    return Ui::Label(parent, "0", Ui::Type::Heading).Place(At::Top, at + Vec2{110, 0}, {200, 56}).Aligned(At::Left);
}

// One card for a level: its caption is fixed, and the seller fills in the level, the money bonus
// and the experience bonus through the returned view.
Ref<Game::UI::VipLevelView> LevelCard(Ui::Parent parent, const std::string& caption) {
    const auto card = Ui::Plate(parent).Size(300, 330);
    const auto view = card.Add<Game::UI::VipLevelView>();
    Ui::Label(card, caption, Ui::Type::Caption).Top(50, {.Top = 16});
    view->m_VipLevelLabel = Ui::Label(card, "", Ui::Type::Display).Top(110, {.Top = 66});
    view->m_MoneyBonusLabel = Ui::Label(card, "", Ui::Type::Strong).Top(44, {.Top = 186});
    view->m_ExpBonusLabel = Ui::Label(card, "", Ui::Type::Caption).Top(40, {.Top = 230});
    const auto unlocks = Ui::Group(card, "Unlocks").Bottom(70);
    // The holder is what gets switched on and off, and the row inside it is where the icons go. It
    // starts off, so a level that unlocks nothing shows no empty strip.
    view->m_UnlockedItemsHolder = unlocks;
    view->m_UnlockedItemsContent = Ui::Row(unlocks, 6).Aligned(At::Centre);
    view->m_UnlockedItemsHolder->SetActive(false);
    return view;
}

// The template for one unlocked item on a card. At 56 the picture fits the 60 frame, and the
// padlock is there until an item's own icon is set.
Ref<Game::UI::GameItemView> UnlockIcon() {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Unlocked item")).Size(60, 60);
    const auto view = root.Add<Game::UI::GameItemView>();
    view->m_Icon = Ui::Picture(root, Icon::Lock, 56);
    return view;
}

/// The three cards of the level now, next and after that, and the price with its button, of a level seller.
void AddRankViews(const Ui::DialogFrame& dialog, Ref<Game::UI::RankViewController> seller, const std::string& atTop,
                  const std::string& buy, Icon icon) {
    // These tags go into label texts, where they show as small pictures. The exchange window uses
    // the same two.
    seller->m_GemIconId = "<icon=gem>";
    seller->m_MoneyIconId = "<icon=money>";
    seller->m_GameItemViewObject = UnlockIcon();

    const auto raise = Ui::Row(dialog.Body, 40).Named("Levels").Top(340).Aligned(At::Centre);
    seller->m_VipRaisePanel = raise;
    seller->m_CurrentVipView = LevelCard(raise, "Now");
    seller->m_NextVipView = LevelCard(raise, "Next");
    seller->m_AfterNextVipView = LevelCard(raise, "After that");
    // Takes the place of the three cards when there is nothing left to buy. It starts hidden, as
    // the cards are what shows first.
    seller->m_VipMaxPanel = Ui::Label(dialog.Body, atTop, Ui::Type::Heading).Hidden().Object();

    const auto holder = Ui::Row(dialog.Body, 30).Named("Price").Bottom(90).Aligned(At::Centre);
    seller->m_UpgradeButtonHolder = holder;
    seller->m_UpgradeCostLabel = Ui::Label(holder, "", Ui::Type::Heading).Size(300, 84);
    // The handler belongs to the base class, so the level seller and the VIP seller share this
    // function and differ in their own data.
    seller->m_UpgradeButton = Ui::WithKey(Ui::Button(holder, buy, Ui::Palette::Good, icon), Key::Enter)
                                  .OnClick(seller, &Game::UI::RankViewController::Upgrade);
}

}  // namespace

// Fills the manager's list of bonuses first and then builds the window. The manager shows and
// hides the window itself, so no pop-up is returned.
void AddDailyBonuses(CityStage& stage) {
    const auto calendar = stage.AddManager<DailyBonusesManager>("Daily bonuses");
    for (std::size_t day = 0; day < Calendar().size(); ++day) {
        const CalendarDay& row = Calendar()[day];
        // The reference is good until the next emplace_back, which may move the whole list. It
        // must not be kept beyond this turn of the loop.
        DailyBonus& bonus = calendar->Bonuses.emplace_back();
        bonus.Icon = Ui::IconSprite(row.Picture);
        bonus.Money = row.Money;
        bonus.Gems = row.Gems;
        bonus.Reward = fmt::format("Day {}", day + 1);
        // The last day gives both supplies, but an entry holds one item: the kit.
        if (row.Kit || row.Plate) bonus.Item = Supply(row.Kit);
    }

    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Daily Bonus", {1480, 820});
    calendar->m_ViewPanel = dialog.Root.Named("Daily bonus").Hidden();
    // Closing goes through the manager and not straight to the dialog, so the manager knows that
    // the panel is gone.
    dialog.Close.OnClick(calendar, &DailyBonusesManager::HideBonusesPanel);
    // Seven buttons of 170 take 1190 of the dialog's 1480, and the rest goes to gaps and margins.
    // An eighth day would leave just 120.
    calendar->m_ButtonBonusContainer = Ui::Row(dialog.Body, 16).Top(240).Aligned(At::Centre);
    calendar->m_BonusButtonObject = DayButton();
    const auto contents = Ui::Plate(dialog.Body, Ui::Palette::Well).Bottom(200, {200, 20, 200, 0});
    calendar->m_InfoRewardContainer = Ui::Row(contents, 30).Aligned(At::Centre);
    // Three templates for the lines below the days, one each for money, gems and an item, alike
    // but for the icon.
    calendar->m_InfoPrimitiveMoneyObject = RewardLine(Icon::Cash);
    calendar->m_InfoPrimitiveGemObject = RewardLine(Icon::Gem);
    calendar->m_InfoPrimitiveItemObject = RewardLine(Icon::Gift);
    calendar->m_SelectColor = Ui::Swatch(Ui::Palette::Info);
    calendar->m_UnSelectColor = Ui::Swatch(Ui::Palette::Card);
    // Both buttons make the same call, and the flag alone tells whether the bonus is doubled.
    // Enter belongs to the plain claim, so the key cannot start a video by accident.
    Ui::Button(dialog.Buttons, "Double it", Ui::Palette::Special, Icon::Video).OnClick([calendar] {
        calendar->ProceedCurrentBonus(true);
    });
    Ui::WithKey(Ui::Button(dialog.Buttons, "Claim", Ui::Palette::Good), Key::Enter).OnClick([calendar] {
        calendar->ProceedCurrentBonus(false);
    });
}

// Turns the rows into a configuration asset and then builds the window that lists it. The
// ammunition items must be in the catalogue by now, as well as the supplies.
Ui::Element AddDailyRewards(CityStage& stage) {
    using Game::Weapons::AmmoTypes;
    using Kr::Scripts::PopupDailyRewards;
    const std::vector<RewardRow> rows = {
        {true, AmmoTypes::None, 300},  {false, AmmoTypes::None, 500},  {false, AmmoTypes::mm9, 800},
        {true, AmmoTypes::None, 1000}, {false, AmmoTypes::None, 1500}, {false, AmmoTypes::NATO556mm, 2000},
        {true, AmmoTypes::None, 3000},
    };
    const auto config = MakeAsset<DailyRewardsConfigVariable>("Daily rewards");
    // The window below is given this same variable, so the configuration and the list read one
    // player record.
    config->playerDataVariable = PlayerLevelData();
    for (const RewardRow& row : rows) {
        // A new object for each row. The configuration keeps pointers, so a shared one would make
        // all days show the last row.
        const auto day = std::make_shared<Kr::Scripts::RewardDay>();
        // The third row has 9 mm ammunition and gives that; the second has none and Kit is false,
        // so it gives armour.
        const auto item =
            row.Ammo == AmmoTypes::None ? Supply(row.Kit) : Ref<Game::Items::GameItem>(AmmoItem(row.Ammo));
        // The item comes first and the money second, with manualMoney telling the two apart. The
        // first day so gives a kit and 300 money.
        day->rewards = {{.manualMoney = false, .item = item}, {.manualMoney = true, .countReward = row.Money}};
        config->Value().rewardDays.push_back(day);
    }

    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Daily Rewards", {1500, 720});
    const Ui::Element popUp = Ui::AsClosablePopUp(dialog);
    Ui::Label(dialog.Body, "Come back every day: each day also pays money.", Ui::Type::Caption).Top(40);
    const auto list = dialog.Root.Add<PopupDailyRewards>();
    list->dailyRewardsConfigVar = config;
    list->playerDataVariable = config->playerDataVariable;
    list->popupElement = popUp;
    // Seven columns of 200 take 1400 of the dialog's 1500. The tiles are 180 wide, which leaves 20
    // between them.
    list->attachMent = Ui::ItemGrid(dialog.Body, {200, 340}, 7).Top(320, {.Top = 50});
    list->itemTemplate = RewardDayTile();
    // The list reports a click with its general item type, while ClaimReward wants the day's own
    // type. The cast holds because the tiles are copied from RewardDayTile, which carries that
    // component.
    list->onItemClick.emplace_back().Bind(
        [list](Ref<OmbrixEngine::UI::BaseItem<std::shared_ptr<Kr::Scripts::RewardDay>>> day) {
            list->ClaimReward(day.As<Kr::Scripts::RewardDayItem>());
        });
    const auto timer = Ui::Group(dialog.Body, "Next reward").Bottom(50);
    Ui::Label(timer, "", Ui::Type::Strong).Stretch();
    list->txtTimerElement = Ui::AsPanel(timer);
    list->claimToday = Ui::WithKey(Ui::Button(dialog.Buttons, "Claim today", Ui::Palette::Good), Key::Enter)
                           .OnClick(list, &PopupDailyRewards::ClaimToDay);
    return popUp;
}

// Builds the wheel, its two spin buttons and the prize panel that lies over it. The pictures are
// decoration: which sector gives what is settled in SpinManager, so the two must be changed
// together.
Ui::Element AddPrizeWheel(CityStage& stage) {
    constexpr float Size = 560;
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Prize Wheel", {1000, 960});
    const Ui::Element popUp = Ui::AsClosablePopUp(dialog);

    const auto spin = dialog.Root.Add<SpinManager>();
    // A corner radius of half the size, 280 on a square of 560, makes the plate a circle.
    const auto wheel =
        Ui::Plate(dialog.Body, Ui::Palette::Card, Size / 2).Named("Wheel").Place(At::Centre, {0, 10}, {Size, Size});
    spin->Wheel = wheel;
    // The sectors in the order of the table of rewards: kit, money or gems, gems, ammunition, armour, money.
    const std::vector<Icon> sectors = {Icon::Medkit, Icon::Coin, Icon::Gem, Icon::Ammo, Icon::Shield, Icon::Cash};
    for (int sector = 0; sector < 6; ++sector) {
        // Colours alternate by even and odd. With six sectors the last and the first differ as
        // well; an odd number would put two alike side by side.
        const Color ground = sector % 2 == 0 ? Ui::Palette::Info : Ui::Palette::Special;
        // The discs are children of the wheel and turn with it. Their middles lie 560 x 0.34 =
        // 190.4 out and they reach 60 further, to 250.4, so they stay inside the rim at 280.
        // Neighbours are also 190.4 apart and do not touch.
        const auto disc = Ui::Plate(wheel, ground, 60).Place(At::Centre, SectorPlace(sector, Size * 0.34f), {120, 120});
        Ui::Picture(disc, sectors[sector], 84);
    }
    Ui::Plate(wheel, Ui::Palette::Accent, 50).Place(At::Centre, {}, {100, 100});
    // The pointer hangs from the dialog and not from the wheel, so it stands still while the wheel
    // turns.
    Ui::Picture(dialog.Body, Icon::Down, 90).Tinted(Ui::Palette::Accent).Place(At::Top, {0, -4});

    spin->BtnSpinMore = Ui::Button(dialog.Buttons, "Spin for a video", Ui::Palette::Special, Icon::Video)
                            .Size(380, Ui::ControlHeight)
                            .OnClick(spin, &SpinManager::BtnRewardSpinClicked)
                            .Object();
    Ui::WithKey(Ui::Button(dialog.Buttons, "Spin", Ui::Palette::Good, Icon::Wheel), Key::Enter)
        .OnClick(spin, &SpinManager::BtnAdsSpinClicked);

    // The places count: the lines below take the kit from place 0 and the armour from place 1.
    spin->gameItems = {Supply(true), Supply(false), AmmoItem(Game::Weapons::AmmoTypes::mm9)};
    // Either button stays null when the belt does not show that supply.
    spin->HPButton = BeltButton(stage, spin->gameItems.at(0));
    spin->BAButton = BeltButton(stage, spin->gameItems.at(1));

    // The prize's picture is shown at three times its sprite's size, between the title and the count.
    constexpr int PrizePixels = 96;
    const auto prize = Ui::Panel(dialog.Body, Ui::Palette::Panel).Named("Prize").Place(At::Centre, {}, {560, 640});
    const auto panel = prize.Add<RewardPanel>();
    spin->rewardPanel = panel;
    Ui::Label(prize, "You won", Ui::Type::Title).Top(80, {.Top = 20});
    // At three times 96 the picture is 288 high. Placed 35 above the middle, it runs from -109 to
    // 179, clear of the title, which ends at 220, and of the count, which begins at -150.
    panel->RewardImg = Ui::Picture(prize, Icon::Gift, 64).Place(At::Centre, {0, 35});
    panel->RewardValue = Ui::Label(prize, "", Ui::Type::Heading).Bottom(60, {0, 110, 0, 0});
    // A sprite is known by its place alone: cash 0, gem 1, kit 2, armour 3, ammunition 4, shirt 5.
    // A new one belongs at the end, so that the others keep their numbers.
    for (const Icon icon : {Icon::Cash, Icon::Gem, Icon::Medkit, Icon::Shield, Icon::Ammo, Icon::Shirt})
        panel->RewardSprites.push_back(Ui::IconSprite(icon, PrizePixels));
    // Hides just the prize, so the wheel is there again for another spin.
    Ui::Button(prize, "Take it", Ui::Palette::Good).Place(At::Bottom, {0, 20}).OnClick([prize = prize.Object()] {
        prize->SetActive(false);
    });
    prize.Hidden();
    return popUp;
}

// Builds the window that changes gems into money. The wheel's pop-up is passed in because a button
// here leads to it, so the wheel has to be made first.
Ui::Element AddExchange(CityStage& stage, Ui::Element wheel) {
    using Game::Character::PlayerInfoType;
    using Game::Exchange::ExchangeViewController;
    constexpr int MoneyPerGem = 100;

    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Exchange Gems", {1100, 760});
    const Ui::Element popUp = Ui::AsClosablePopUp(dialog);

    const auto view = dialog.Root.Add<ExchangeViewController>();
    view->m_InCurrencyType = PlayerInfoType::Gems;
    view->m_OutCurrencyType = PlayerInfoType::Money;
    view->m_Processor = MakeAsset<Game::Exchange::ExchangeCurrency>("Gems for money");
    view->m_Processor->m_Config = MakeAsset<Game::Exchange::ExchangeConfig>("Gem rate");
    // At this rate 5 gems bring 500 money, before any VIP bonus.
    view->m_Processor->m_Config->rate = MoneyPerGem;

    const auto rateLabel = Ui::Label(dialog.Body, "", Ui::Type::Caption).Named("Rate").Top(40, {.Top = 10});
    // The rate's text reads the very configuration that the exchange uses, so the two cannot drift
    // apart. The callback holds references to locals of this function and must not outlive the
    // call.
    rateLabel.Object()->AddComponent<Game::Exchange::UI::ExchangeRateView>([&](auto& rate) {
        rate.m_Config = view->m_Processor->m_Config;
        rate.m_GemIconId = "<icon=gem>";
        rate.m_MoneyIconId = "<icon=money>";
        rate.m_Delimer = " ";
        rate.m_Label = rateLabel;
    });
    Ui::Label(dialog.Body, "You have", Ui::Type::Caption).Place(At::Top, {-330, -60}, {200, 56});
    // These two show what the player owns; the pair further down shows what the trade takes and
    // gives.
    view->m_BalanceInCurrencyLabel = Amount(dialog.Body, Icon::Gem, {-110, -60});
    view->m_BalanceOutCurrencyLabel = Amount(dialog.Body, Icon::Cash, {190, -60});

    const auto choose = Ui::Row(dialog.Body, 20).Top(90, {.Top = 140}).Aligned(At::Centre);
    // The two buttons and the slider all call the same controller, which keeps the chosen amount
    // and brings the labels into line.
    view->m_MinusButton =
        Ui::IconButton(choose, Icon::Minus).Named("Fewer gems").OnClick(view, &ExchangeViewController::Decrease);
    view->m_ExchangeSlider =
        Ui::Slider(choose).Size(560, 56).OnChange(view, &ExchangeViewController::OnSliderValueChanged);
    view->m_PlusButton =
        Ui::IconButton(choose, Icon::Plus).Named("More gems").OnClick(view, &ExchangeViewController::Increase);

    view->m_InCurrencyLabel = Amount(dialog.Body, Icon::Gem, {-190, -250});
    Ui::Picture(dialog.Body, Icon::Right, 48).Place(At::Top, {0, -254});
    view->m_OutCurrencyLabel = Amount(dialog.Body, Icon::Cash, {130, -250});

    const auto after = Ui::Group(dialog.Body, "Afterwards").Top(50, {.Top = 330});
    view->m_RemainigBalanceRect = after;
    // The marks {g} and {m} stand where the remaining gems and the new sum of money go, each after
    // its own icon.
    view->m_ProfitLabelFormat = "Afterwards: <icon=gem> {g}   <icon=money> {m}";
    view->m_ProfitLabel = Ui::Label(after, "", Ui::Type::Caption).Stretch();

    const auto vip = Ui::Group(dialog.Body, "VIP").Top(50, {.Top = 390});
    view->m_VipObject = Ui::Label(vip, "VIP bonus", Ui::Type::Caption).Place(At::Centre, {-110, 0}, {200, 50}).Object();
    view->m_RemainigBonusOutCurrencyLabel = Ui::Label(vip, "", Ui::Type::Strong).Place(At::Centre, {110, 0}, {200, 50});
    // Despite its name this is a plain label. It covers the same strip as the VIP caption and
    // number above, so it and they are alternatives: shown together they would overlap.
    view->m_GetVipButton =
        Ui::Label(vip, "VIP players get more money for their gems", Ui::Type::Caption).Stretch().Object();

    view->m_GetGemButton = Ui::Button(dialog.Buttons, "Win gems", Ui::Palette::Special, Icon::Wheel)
                               .OnClick([popUp, wheel] {
                                   // This window closes before the wheel opens, so the two are not
                                   // open on top of each other.
                                   popUp->Close();
                                   wheel->Show();
                               })
                               .Object();
    view->m_ExchangeButton = Ui::WithKey(Ui::Button(dialog.Buttons, "Exchange", Ui::Palette::Good), Key::Enter)
                                 .OnClick(view, &ExchangeViewController::Exchange);
    return popUp;
}

// Sells experience levels for money. The shared cards and price button come from AddRankViews, and
// the cost per point is all that is set here.
Ui::Element AddLevelPurchase(CityStage& stage) {
    using Game::UI::LevelViewController;
    // Money per point of experience: the second level costs a few missions' pay.
    constexpr int MoneyPerPoint = 3;

    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Buy a Level", {1180, 760});
    const Ui::Element popUp = Ui::AsClosablePopUp(dialog);

    const auto seller = dialog.Root.Add<LevelViewController>();
    seller->m_ExpCost = MoneyPerPoint;
    AddRankViews(dialog, seller, "You are at the top level", "Buy level", Icon::Upgrade);
    return popUp;
}

// Sells VIP levels for gems. Unlike the level seller it needs things to sell, so it adds a
// catalogue entry for each level and hands them to the controller in order.
Ui::Element AddVipPurchase(CityStage& stage) {
    using Game::Items::BonusTypes;
    using Game::Items::GameItemBonus;
    using Game::UI::VipViewController;
    // Gems for each VIP level, from none to the highest.
    const std::vector<int> prices = {0, 20, 50, 100, 200, 400};

    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "VIP", {1180, 760});
    const Ui::Element popUp = Ui::AsClosablePopUp(dialog);

    const auto seller = dialog.Root.Add<VipViewController>();
    AddRankViews(dialog, seller, "You are at the top VIP level", "Buy VIP level", Icon::Crown);
    SceneObject& catalogue = Game::Items::ItemsManager::Instance()->Object();
    // The place in the price list is the level. Level 3 becomes item 903, "VIP 3", for 100 gems.
    // Level 0 gets an entry too, at no cost, so that an entry's place in the seller's list equals
    // its level.
    for (int level = 0; level < SizeOf(prices); ++level) {
        const auto entry = AddItem<GameItemBonus>(catalogue, 900 + level, Game::Items::ItemsTypes::Bonus,
                                                  fmt::format("VIP {}", level), prices[level]);
        entry->BonusType = BonusTypes::VIP;
        entry->BonusValue = level;
        entry->ShopVariables.gemPrice = true;
        entry->ShopVariables.InstantEquip = true;
        // The entries must be in the catalogue to be bought, but they are kept off the shop's
        // shelves, as this dialog is where they are sold.
        entry->ShopVariables.HideInShop = true;
        entry->ShopVariables.ItemIcon = Ui::IconSprite(Icon::Crown);
        seller->m_VipsGameItems.push_back(entry);
    }
    return popUp;
}

// Returns the manager and not a pop-up, since the window is opened and closed through OpenPopUp.
Ref<Game::GameAchievements::RateGame> AddRateGame(CityStage& stage) {
    using Game::GameAchievements::RateGame;
    const auto rate = stage.AddManager<RateGame>("Rate the game");
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Rate Tallgate", {900, 480});
    dialog.Close.OnClick([rate] { rate->OpenPopUp(false); });
    Ui::Label(dialog.Body, "How do you like the game?", Ui::Type::Heading).Top(70, {.Top = 20});
    // The two sprites have the same shape and differ in colour, so a star is lit by swapping its
    // picture.
    rate->starGold = Ui::BadgeSprite(Icon::Star, Ui::Palette::Accent);
    rate->starFail = Ui::BadgeSprite(Icon::Star, Ui::Palette::Neutral);
    const auto stars = Ui::Row(dialog.Body, 18).Named("Stars").Top(130, {.Top = 120}).Aligned(At::Centre);
    // The handlers count stars from 1, but the list counts from 0: the button for three stars goes
    // with the picture at place 2.
    for (int star = 1; star <= 5; ++star) {
        // The card is clear, so the player sees just the star, while the area to tap is a little
        // larger than the picture.
        const auto button = Ui::CardButton(stars, Color::Clear).Named(fmt::format("{} stars", star)).Size(120, 120);
        rate->star.push_back(Ui::Picture(button, rate->starFail, {110, 110}));
        button.OnClick([rate, star] { rate->ButtonStar(star); });
    }
    rate->main = dialog.Root.Hidden().Object();
    return rate;
}

namespace {

/// Once, a day after the first game: a note that asks for a rating in the store.
void AddRateGameNote(CityStage& stage) {
    // Unlike the windows above, the note is not hidden here. Its RateGamePanel, which has the
    // canvas group, sees to whether it shows.
    const auto note =
        Ui::Panel(stage.Dialogs, Ui::Palette::Panel).Named("Rate note").Place(At::Bottom, {0, 130}, {900, 220});
    const auto panel = note.Add<RateGamePanel>();
    panel->canvasGroup = note.Add<Gui::CanvasGroup>();
    Ui::Label(note, "Having fun in Tallgate? A rating in the store helps a lot.", Ui::Type::Strong)
        .Top(70, {.Left = 30, .Right = 30, .Top = 24});
    const auto buttons = Ui::Row(note, 30).Bottom(Ui::ControlHeight, {.Bottom = 30}).Aligned(At::Centre);
    Ui::Button(buttons, "Rate it", Ui::Palette::Accent, Icon::Star).OnClick(panel, &RateGamePanel::OpenLink);
    Ui::Button(buttons, "Not now", Ui::Palette::Neutral).OnClick(panel, &RateGamePanel::HidePanel);
}

}  // namespace

// Builds a rating box that changes its height as it goes from the stars to the feedback form or
// the thanks. The parts needed later are made now and hidden, and RateBox brings them out.
void AddRatingBox(CityStage& stage) {
    // The stars end 350 below the top, which fits the small box with a button beneath. The form
    // ends at 370 + 170 = 540, so it needs the big one.
    constexpr float SmallHeight = 470;
    constexpr float BigHeight = 760;

    const auto root = Ui::Group(stage.Dialogs, "Rating");
    Ui::Backdrop(root);
    const auto box = Ui::Panel(root).Named("Rating box").Place(At::Centre, {}, {940, SmallHeight});
    const auto rating = box.Add<RateBox>();
    // The group sits on the root and not on the box, so the dark backdrop fades along with it.
    rating->panel = root.Add<Gui::CanvasGroup>();
    rating->smallBoxHeight = SmallHeight;
    rating->bigBoxHeight = BigHeight;
    rating->title = Ui::Label(box, "Enjoying Tallgate?", Ui::Type::Title).Top(80, {.Top = 30});
    rating->des = Ui::Paragraph(box, "Tap a star to rate the game.").Top(90, {.Left = 60, .Right = 60, .Top = 120});
    rating->des->Alignment = At::Centre;

    const auto stars = Ui::Row(box, 18).Named("Stars").Top(130, {.Top = 220}).Aligned(At::Centre);
    const auto starBox = stars.Add<StarBox>();
    // A group of its own lets the row of stars fade apart from the rest of the box.
    stars.Add<Gui::CanvasGroup>();
    starBox->on = Ui::Palette::Accent;
    starBox->off = Ui::Palette::Neutral;
    rating->starBox = starBox;
    for (int star = 1; star <= 5; ++star) {
        const auto button = Ui::CardButton(stars, Color::Clear).Named(fmt::format("{} stars", star)).Size(120, 120);
        // Here a star is lit by its tint and not by another sprite, so each one starts in the
        // colour for off.
        const auto picture = Ui::Picture(button, Icon::Star, 110).Tinted(starBox->off);
        starBox->stars.push_back(picture.Add<StarRate>());
        button.OnClick([starBox, star] { starBox->SetStar(star); });
    }

    // The whole form is hidden and handed over, not just the input box, so that its canvas group
    // can fade it in.
    const auto form = Ui::Group(box, "Feedback").Top(170, {.Left = 60, .Right = 60, .Top = 370});
    form.Add<Gui::CanvasGroup>();
    Ui::InputBox(form, "What would you change?").Stretch();
    rating->textBox = form.Hidden();
    // The heart shares the form's place, 370 below the top, so it is for when the form is not
    // showing. It is both hidden and fully transparent, so it has to be switched on and then faded
    // in.
    rating->thanksImage = Ui::Picture(box, Icon::Heart, 150)
                              .Tinted(Color(Ui::Palette::Danger).WithAlpha(0))
                              .Place(At::Top, {0, -370})
                              .Hidden();
    // "Send" and "OK" stand on the same spot, so no more than one of them may show at a time. Both
    // start hidden.
    rating->submitbtn = Ui::Button(box, "Send", Ui::Palette::Good)
                            .Place(At::Bottom, {0, 36})
                            .OnClick(rating, &RateBox::Submit)
                            .Hidden();
    rating->okBtn = Ui::WithKey(Ui::Button(box, "OK", Ui::Palette::Accent), Key::Enter)
                        .Place(At::Bottom, {0, 36})
                        .OnClick(rating, &RateBox::OK)
                        .Hidden();
    root.Hidden();
    // The box opens when this event is raised. The subscription is made here, with the root
    // already hidden, so it does not depend on the box having been shown. GlobalVariables must
    // exist by now.
    Kr::Scripts::GlobalVariables::Instance()->openRateBoxEvent->Add(rating.Get(), &RateBox::OpenRateBox);
    AddRateGameNote(stage);
}

}  // namespace Content
