/*
 * Sets up the achievements in three parts: the goals themselves, the pop-up that announces a
 * completed one, and the window that lists them all. The goals are components on children of the
 * event hub, each holding its own text, badge and reward. The pop-up and the list are built hidden
 * or closed and have their widgets assigned to a view component, with empty labels for it to fill.
 * Rows and reward lines are templates, not visible objects. The hub and the menu object are looked
 * up and used at once, so both must exist before the achievements are added.
 */
#include "content/economy/Achievements.h"

#include "content/interface/Panels.h"
#include "content/ui_kit/UiKit.h"
#include "game/economy/achievement_views/AchievementPanelItem.h"
#include "game/economy/achievement_views/AchievmentCompleteViewController.h"
#include "game/economy/achievement_views/AchievmentPanel.h"
#include "game/economy/achievement_views/BonusInfoPrimitive.h"
#include "game/economy/achievements/AchievementsInfoGetter.h"
#include "game/economy/achievements/CarThiefAchievement.h"
#include "game/economy/achievements/CollectibleSetAchievement.h"
#include "game/economy/achievements/DieAchievment.h"
#include "game/economy/achievements/DrownTankAchievement.h"
#include "game/economy/achievements/GetLevellAchievement.h"
#include "game/economy/achievements/GetStoreAchievement.h"
#include "game/economy/achievements/KillAchievement.h"
#include "game/economy/achievements/SuicideAchievment.h"
#include "game/economy/achievements/TaxiDriverAchievement.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/ui/menus/UIGame.h"
#include "game/vehicles/rigs/VehicleList.h"

namespace Content {

using namespace Engine;
using Game::GameAchievements::AchievementPanelItem;
using Game::GlobalComponent::AchievmentCompleteViewController;
using Ui::Icon;

namespace {

/// The name is also the key of the saved progress, so it never changes.
template <class Kind>
Ref<Kind> Add(SceneObject& hub, const std::string& name, const std::string& task, Icon icon, int money) {
    // Each achievement gets a child object of its own, named like the achievement. The typed
    // reference is returned so that the caller can set fields which only that kind has, such as
    // the list of cars.
    const auto achievement = hub.AddChild(name)->AddComponent<Kind>();
    achievement->achievementName = name;
    achievement->achievementDiscription = task;
    achievement->achievementPicture = Ui::BadgeSprite(icon, Ui::Palette::Accent);
    achievement->Rewards.MoneyReward = money;
    // Experience is always a tenth of the money, in whole numbers: 2500 gives 250, and a reward
    // below 10 would give none.
    achievement->Rewards.ExperienceReward = money / 10;
    return achievement;
}

// The figures in the task texts, such as 100 people or level 20, are passed on as text alone, so
// editing a text doesn't move the goal. Only the two entries that assign a list set their
// condition here.
void AddList(SceneObject& hub) {
    using enum Game::Vehicle::VehicleList;
    Add<KillAchievement>(hub, "Public Enemy", "Defeat 100 people", Icon::Target, 3000);
    Add<DieAchievment>(hub, "Nine Lives and One", "Die ten times", Icon::Skull, 1000);
    Add<SuicideAchievment>(hub, "Four Ways Out", "Drown, fall, blow up and be shot", Icon::Flame, 2000)
        ->deathYouNeed = {DethType::Drowing, DethType::Falling, DethType::Explosion, DethType::Shooting};
    Add<GetLevellAchievement>(hub, "Living Legend", "Reach level 20", Icon::Crown, 10000);
    Add<GetStoreAchievement>(hub, "Regular Customer", "Make ten purchases", Icon::Cart, 1000);
    Add<TaxiDriverAchievement>(hub, "Double Shift", "Drive a taxi for ten minutes", Icon::Taxi, 2500);
    // The text promises every kind of car in town, so this list has to be kept in step with the
    // cars that can be met there. A kind listed here but found nowhere would make the achievement
    // impossible to finish.
    Add<CarThiefAchievement>(hub, "Test Driver", "Drive every kind of car in town", Icon::Car, 3000)->carsYouNeed = {
        Sedan, Hatchback, SportsCar, Van, Taxi, Truck, PoliceCar};
    Add<DrownTankAchievement>(hub, "Sunk Cost", "Sink a tank in the sea", Icon::Tank, 3000);
    Add<GetVelmoCollectionAchievement>(hub, "Gem Hunter", "Find every Velmo crystal", Icon::Gem, 2500);
    Add<GetTarvicCollectionAchievement>(hub, "Ring Bearer", "Find every Tarvic ring", Icon::Coin, 2500);
    Add<GetGildeggCollectionAchievement>(hub, "Nest Egg", "Find every Gildegg", Icon::Trophy, 2500);
}

// The controller sits on a manager object of its own, apart from the panel it shows, so hiding the
// panel doesn't switch the controller off.
Ref<AchievmentCompleteViewController> AddPopUp(CityStage& stage) {
    const auto view = stage.AddManager<AchievmentCompleteViewController>("Achievement pop-up");
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Achievement", {760, 640});
    // With the usual close button hidden, "Collect" is the way out that is wired here, by click or
    // by Enter, and it goes through Confirm.
    dialog.Close.Hidden();
    view->m_ViewPanel = dialog.Root.Hidden();
    view->m_AchieveIcon = Ui::Picture(dialog.Body, Icon::Trophy, 160).Place(Ui::At::Top);
    view->m_AchieveName = Ui::Label(dialog.Body, "", Ui::Type::Title).Top(80, {0, 0, 0, 175});
    view->m_RewardContent = Ui::Row(dialog.Body).Aligned(Ui::At::Centre).Bottom(80);
    // One template for each kind of prize: money, gems, experience and items. They differ only in
    // the icon, and the amount is left blank.
    view->m_InfoPrimitiveMoneyObject = RewardLine(Icon::Cash);
    view->m_InfoPrimitiveGemObject = RewardLine(Icon::Gem);
    view->m_InfoPrimitiveEXPObject = RewardLine(Icon::Star);
    view->m_InfoPrimitiveItemObject = RewardLine(Icon::Gift);
    Ui::WithKey(Ui::Button(dialog.Buttons, "Collect"), Key::Enter)
        .OnClick(view, &AchievmentCompleteViewController::Confirm);
    return view;
}

Ref<AchievementPanelItem> MakeRow() {
    namespace At = Ui::At;
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Achievement")).Size(0, 116);
    const auto row = root.Add<AchievementPanelItem>();
    Ui::Plate(root);
    row->m_IconAchieve = Ui::Picture(root, Icon::Trophy, 88).Place(At::Left, {16, 0});
    row->m_Title = Ui::Label(root, "", Ui::Type::Strong).Place(At::Left, {124, 22}, {600, 44}).Aligned(At::Left);
    row->m_Info = Ui::Label(root, "", Ui::Type::Caption).Place(At::Left, {124, -22}, {600, 40}).Aligned(At::Left);
    const auto bar = Ui::Slider(root).Place(At::Right, {-290, -22}, {300, 30});
    // Without its handle the slider reads as a progress bar, not as something to drag.
    bar->Handle->Object().SetActive(false);
    row->m_SliderProgress = bar;
    // The fill's image is handed over apart from the slider, so the row can reach its look as well
    // as its value.
    row->m_SliderFill = bar->FillBox->GetComponent<Gui::Image>();
    row->m_LabelProgress = Ui::Label(root, "").Place(At::Right, {-290, 20}, {300, 40});
    // The check mark covers 400 to 464 units from the right edge, which is inside the stretch the
    // bar takes up, so the two overlap if both are shown.
    row->m_CompliteIcon = Ui::Picture(root, Icon::Check, 64).Tinted(Ui::Palette::Good).Place(At::Right, {-400, 0});
    const auto prize = Ui::Plate(root).Place(At::Right, {-20, 0}, {240, 76});
    row->m_BackgroundReward = prize;
    row->m_IconReward = Ui::Picture(prize, Icon::Cash).Place(At::Left, {14, 0});
    row->m_LabelReward = Ui::Label(prize, "", Ui::Type::Strong).Stretch({76, 0, 10, 0});
    return row;
}

}  // namespace

// Shared beyond this part of the code, hence outside the unnamed namespace. The label starts 70
// units in, to clear the icon, and takes the rest of the 220.
Ref<BonusInfoPrimitive> RewardLine(Icon icon) {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Reward")).Size(220, 64);
    const auto line = root.Add<BonusInfoPrimitive>();
    line->m_Icon = Ui::Picture(root, icon).Place(Ui::At::Left);
    line->m_Label = Ui::Label(root, "", Ui::Type::Heading).Stretch({70, 0, 0, 0}).Aligned(Ui::At::Left);
    return line;
}

Ui::Element AddAchievementList(CityStage& stage) {
    // The getter lives on an object of its own, outside the window, so it doesn't depend on the
    // window being open.
    SceneObject::Create("Achievements")->AddComponent<Managers::QuestsManager::AchievementsInfoGetter>();
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Screens, "Achievements", {1440, 940}, Ui::Footer::None);
    const Ui::Element popUp = Ui::AsClosablePopUp(dialog);

    // The panel component goes on the dialog's root and gets all it needs by reference: where rows
    // go, the row template, the message for an empty list, and the icons and colours by which
    // money, gems, locked and unlocked entries are told apart.
    const auto list = dialog.Root.Add<Game::GameAchievements::AchievmentPanel>();
    list->m_ContentHolder = Ui::ScrollList(dialog.Body, 12).Inside();
    list->m_NoDataMessage = Ui::Label(dialog.Body, "Nothing to earn yet");
    list->m_AchievementViewObject = MakeRow();
    list->m_IconMoney = Ui::IconSprite(Icon::Cash);
    list->m_IconGem = Ui::IconSprite(Icon::Gem);
    // A single white swatch is made and assigned to all four fields. To tint one of them
    // differently, give it a call of its own.
    list->m_ColorMoney = list->m_ColorGem = list->m_ColorText = list->m_ColorAchieveIconUnlock =
        Ui::Swatch(Color::White);
    list->m_ColorAchieveIconLock = Ui::Swatch(Ui::Palette::Muted);
    list->m_ColorViewLock = Ui::Swatch(Ui::Palette::Info);
    list->m_ColorViewUnlock = Ui::Swatch(Ui::Palette::Good);
    return popUp;
}

// Both lookups include inactive objects, since the menus may be switched off while the city is
// being built. Neither result is checked, so a missing hub or menu fails right here.
void AddAchievements(CityStage& stage) {
    AddList(FindInScenes<Game::GlobalComponent::Qwest::GameEventManager>(Inactive::Include)->Object());
    FindInScenes<Game::UI::UIGame>(Inactive::Include)->achievmentUI = AddPopUp(stage);
}

}  // namespace Content
