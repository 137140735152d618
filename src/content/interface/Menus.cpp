/*
 * Builds the pause screen, two question dialogs and a tooltip, and joins their widgets to the
 * game's view classes. AddMenus runs the builders on a stage, and each leaves its view class
 * holding the widgets it will fill, show or hide later. The dialogs and the tooltip start with
 * empty texts for that reason. The pause menu's buttons mostly open pop-ups that are built beside
 * them, and the click handlers keep references to those pop-ups by value, since they run long
 * after the builders have returned.
 */
#include "content/interface/Menus.h"

#include "content/economy/Achievements.h"
#include "content/economy/Rewards.h"
#include "content/economy/Store.h"
#include "content/foundation/Globals.h"
#include "content/interface/Credits.h"
#include "content/interface/Panels.h"
#include "engine/system/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/achievements/AchievmentCount.h"
#include "game/economy/rating/RateGame.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/views/QwestCompleteViewController.h"
#include "game/ui/dialogs/BoxDialog.h"
#include "game/ui/dialogs/UIDescriptor.h"
#include "game/ui/dialogs/UniversalYesNoPanel.h"
#include "game/ui/menus/UIGame.h"
#include "game/ui/widgets/UIPanelHide.h"

namespace Content {

using namespace Engine;
using Game::UI::UIGame;
using Game::UI::UniversalYesNoPanel;
using Ui::Icon;

namespace {

// Canvas units, shared by the offer dialog and the quest dialog.
constexpr Vec2 QuestionSize{900, 500};

// The pop-up comes back closed, and its close button is already bound, so the caller has only to
// show it.
Ui::Element AddCredits(CityStage& stage) {
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Screens, "Credits", {1000, 720}, Ui::Footer::None);
    AddCreditsList(Ui::Group(dialog.Body, "Credits list").Stretch(Ui::Margins::Sides(60, 20)));
    return Ui::AsClosablePopUp(dialog);
}

void AddPauseMenu(CityStage& stage) {
    const auto game = stage.AddManager<UIGame>("In-game screen");
    // Inactive::Include matters here: the controller is found even while its object is switched
    // off.
    game->questCompleteUI = FindInScenes<Game::GlobalComponent::Qwest::QwestCompleteViewController>(Inactive::Include);
    game->OnPausePanelOpen.Bind([] { Game::Character::PlayerInfoManager::Instance()->OnPausePanelOpen(); });

    const Ui::DialogFrame dialog = Ui::Dialog(stage.Screens, "Paused", {1120, 880}, Ui::Footer::None);
    // AsPopUp leaves the close button unbound, and closing the window alone would leave the game
    // paused. The button is therefore hidden, and Resume does both steps.
    dialog.Close.Hidden();
    const Ui::Element menu = Ui::AsPopUp(dialog);
    const auto buttons = Ui::Grid(dialog.Body, {480, 100});
    buttons->Alignment = Ui::At::Top;
    // Captures by reference, so it may be used only while this function runs. The grid fills in
    // the order of these calls, so moving a call moves its button.
    const auto item = [&](const std::string& name, Color color, Icon icon) {
        return Ui::Button(buttons, name, color, icon).Size(480, 100);
    };
    // Undoes what the HUD's pause button does further down: that one pauses and shows, this one
    // closes and resumes. Both carry the same key, P.
    Ui::WithKey(item("Resume", Ui::Palette::Accent, Icon::Play), Key::P).OnClick([game, menu] {
        menu->Close(true);
        game->Resume();
    });
    const Ui::Element list = AddAchievementList(stage);
    const auto achievements =
        item("Achievements", Ui::Palette::Neutral, Icon::Trophy).OnClick([list] { list->Show(); });
    // The counter asset is made for this badge alone, and CountBadge sets how often it updates.
    Ui::CountBadge(achievements, MakeAsset<AchievmentCount>("Open achievements"));
    const Ui::Element wheel = AddPrizeWheel(stage);
    item("Prize Wheel", Ui::Palette::Neutral, Icon::Wheel).OnClick([wheel] { wheel->Show(); });
    // The order of building matters from here on: the exchange needs the prize wheel, and the
    // store needs the level and VIP purchases, so those must exist first.
    const Ui::Element exchange = AddExchange(stage, wheel);
    item("Exchange Gems", Ui::Palette::Neutral, Icon::Gem).OnClick([exchange] { exchange->Show(); });
    const Ui::Element levels = AddLevelPurchase(stage);
    item("Buy a Level", Ui::Palette::Neutral, Icon::Upgrade).OnClick([levels] { levels->Show(); });
    const Ui::Element vip = AddVipPurchase(stage);
    item("Buy VIP", Ui::Palette::Neutral, Icon::Crown).OnClick([vip] { vip->Show(); });
    const Ui::Element store = AddStore(stage, levels, vip);
    const auto storeButton = item("Store", Ui::Palette::Neutral, Icon::Cart).OnClick([store] { store->Show(); });
    // Settings are opened through a shared event and not through a panel held here, which is why
    // the fade list below has no entry for them.
    item("Settings", Ui::Palette::Neutral, Icon::Settings).OnClick([] { OpenSettingsEvent()->Raise(); });
    const auto rate = AddRateGame(stage);
    item("Rate Us", Ui::Palette::Neutral, Icon::Star).OnClick([rate] { rate->OpenPopUp(true); });
    const Ui::Element credits = AddCredits(stage);
    item("Credits", Ui::Palette::Neutral, Icon::Info).OnClick([credits] { credits->Show(); });
    item("Quit", Ui::Palette::Neutral, Icon::Door).OnClick(Application::Quit);

    // The menu's window fades away while one of its screens is open over it, and comes back when that closes.
    dialog.Root.Add<Game::UI::UIPanelHide>([&](Game::UI::UIPanelHide& fade) {
        // The fade has a canvas group of its own on the window. The pop-up's opening fade works on
        // the root, so the two don't drive the same object.
        fade.m_AnimationTarget = dialog.Window.Add<Gui::CanvasGroup>();
        // A screen that is added to this menu must be listed here too, or the menu's window stays
        // visible behind it. The rating dialog is not a UIElement, so its main object is given
        // instead.
        fade.m_ObservObjects = {list->Object(), wheel->Object(), exchange->Object(), levels->Object(),
                                vip->Object(),  store->Object(), rate->main,         credits->Object()};
    });

    const auto pause =
        Ui::WithKey(Ui::HudButton(stage.TopBar, Icon::Pause, 72), Key::P).Named("Pause").OnClick([game, menu] {
            game->Pause();
            menu->Show();
        });
    GuideToStore(pause.Object(), 42);  // Round, as the button is.
    GuideToStore(storeButton.Object(), 26);
}

// An empty label that fills the dialog's body. It wraps, because the text comes later from the
// game and its length is not known here.
Ref<Gui::Label> Question(const Ui::DialogFrame& dialog) {
    const auto text = Ui::Label(dialog.Body, "").Stretch();
    text->Wrap = true;
    return text;
}

// Any way out of the dialog gives an answer: the close button calls NoClick just as the No button
// does.
void AddOfferDialog(CityStage& stage) {
    const auto panel = stage.AddManager<UniversalYesNoPanel>("Offers");
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "", QuestionSize);
    // Only the dialog's root is hidden. The panel class was added through the stage as a manager
    // and shows this content when it has an offer.
    panel->Content = dialog.Root.Hidden();
    panel->HeaderContent = dialog.Title;
    panel->HeaderText = dialog.Title;
    panel->MessageText = Question(dialog);
    panel->m_MasterColor = Ui::Swatch(Ui::Palette::Good);
    panel->m_SlaveColor = Ui::Swatch(Ui::Palette::Neutral);
    dialog.Close.OnClick(panel, &UniversalYesNoPanel::NoClick);
    const auto no =
        Ui::Button(dialog.Buttons, "No", Ui::Palette::Neutral).OnClick(panel, &UniversalYesNoPanel::NoClick);
    const auto yes =
        Ui::Button(dialog.Buttons, "Yes", Ui::Palette::Good).OnClick(panel, &UniversalYesNoPanel::YesClick);
    panel->YesButton = yes;
    // Master is the Yes side and slave the No side, here as in the two swatches above. Keep the
    // pairs together, or the colours land on the wrong buttons.
    panel->m_MasterBackground = yes->Face.As<Gui::Image>();
    panel->m_SlaveBackground = no->Face.As<Gui::Image>();
}

// Unlike the offer dialog, this one fades in as a pop-up. AsPopUp leaves the close button free, so
// it is bound to the No answer here and the question isn't dropped unanswered.
void AddQuestDialog(CityStage& stage) {
    using Kr::Scripts::BoxDialog;
    const auto box = stage.AddManager<BoxDialog>("Questions");
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "", QuestionSize);
    box->container = Ui::AsPopUp(dialog);
    box->title = dialog.Title;
    box->content = Question(dialog);
    dialog.Close.OnClick(box, &BoxDialog::OnNoClick);
    Ui::Button(dialog.Buttons, "No", Ui::Palette::Neutral).OnClick(box, &BoxDialog::OnNoClick);
    Ui::WithKey(Ui::Button(dialog.Buttons, "Yes", Ui::Palette::Good), Key::Enter).OnClick(box, &BoxDialog::OnYesClick);
}

void AddTooltip(CityStage& stage) {
    const auto tooltip = Ui::Group(stage.Dialogs, "Tooltip").Add<Game::UI::UIDescriptor>();
    // The plate is hidden and not the group, so the UIDescriptor on the group stays active and can
    // show the plate when there is something to describe.
    const auto plate = Ui::Plate(tooltip->Object(), Ui::Palette::Panel).Place(Ui::At::Centre, {}, {460, 110}).Hidden();
    tooltip->Container = plate;
    tooltip->DescriptionText = Ui::Label(plate, "", Ui::Type::Caption).Stretch(Ui::Margins::All(12));
    tooltip->DescriptionText->Wrap = true;
}

}  // namespace

void AddMenus(CityStage& stage) {
    AddPauseMenu(stage);
    AddOfferDialog(stage);
    AddQuestDialog(stage);
    AddTooltip(stage);
}

}  // namespace Content
