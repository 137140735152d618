/*
 * Builds the windows around jobs: the ringing phone card, the list of running jobs and the summary
 * of a finished one. Each is laid out here and its parts are put into the fields of a view class,
 * which fills and shows them later. Rows and reward lines are templates, made once per window.
 * Only the phone is handed to the GameEventManager.
 */
#include "content/economy/Achievements.h"
#include "content/interface/Panels.h"
#include "content/quests/Quests.h"
#include "game/economy/achievement_views/BonusInfoPrimitive.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/views/PhonePanel.h"
#include "game/quests/views/QuestCount.h"
#include "game/quests/views/QwestCompleteViewController.h"
#include "game/quests/views/QwestPanelManager.h"
#include "game/quests/views/QwestUIRecord.h"

namespace Content {

using namespace Engine;
using namespace Game::GlobalComponent::Qwest;
namespace At = Ui::At;

namespace {

/// A card among the objectives that rings for a while.
Ref<PhonePanel> AddPhone(CityStage& stage) {
    // The card lies among the objectives and not in a dialog, so a call does not open a window
    // over the game.
    const auto card =
        Ui::Plate(stage.Objectives, Ui::Palette::Info.Shaded(0.6f).WithAlpha(0.92f)).Named("Phone").Size(460, 170);
    const auto phone = card.Add<PhonePanel>();
    Ui::Picture(card, Ui::Icon::Chat, 56).Place(At::TopLeft, {18, -14});
    Ui::Label(card, "Incoming call", Ui::Type::Strong).Aligned(At::Left).Place(At::TopLeft, {90, -12}, {340, 40});
    Ui::Label(card, "Someone has a job for you.", Ui::Type::Caption)
        .Aligned(At::Left)
        .Place(At::TopLeft, {90, -50}, {340, 30});
    // The two buttons fill the row exactly: 204 + 12 + 204 = 420. Their labels name the keys, so a
    // change of key needs a change of text.
    const auto buttons = Ui::Row(card, 12).Place(At::Bottom, {0, 14}, {420, 60});
    Ui::WithKey(Ui::Button(buttons, "Answer (Y)", Ui::Palette::Good, Ui::Icon::Check).Size(204, 60), Key::Y)
        .OnClick(phone, &PhonePanel::AnswerCall);
    Ui::WithKey(Ui::Button(buttons, "Hang up (N)", Ui::Palette::Danger, Ui::Icon::Close).Size(204, 60), Key::N)
        .OnClick(phone, &PhonePanel::CancelCall);
    // The card starts out of sight, once all its parts are in place, and has to be activated when
    // a call comes.
    card->Object().SetActive(false);
    return phone;
}

/// A large picture of what is given or offered.
Ref<BonusInfoPrimitive> ItemLine() {
    // Only the picture is set on this line, whereas MessageLine sets only the label. Code that
    // fills a line has to go by its kind.
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Item")).Size(660, 170);
    const auto line = root.Add<BonusInfoPrimitive>();
    line->m_Icon = Ui::Picture(root, Ui::Icon::Gift, 160);
    return line;
}

Ref<BonusInfoPrimitive> MessageLine() {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Message")).Size(660, 56);
    const auto line = root.Add<BonusInfoPrimitive>();
    line->m_Label = Ui::Label(root, "", Ui::Type::Strong).Stretch({});
    return line;
}

/// The pay of a job, or what is offered at its end.
Ref<QwestCompleteViewController> AddJobDone(CityStage& stage) {
    // The controller sits on a manager's object of its own and only refers to the window, so it is
    // still there while the window is hidden.
    const auto view = stage.AddManager<QwestCompleteViewController>("Job done");
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "JOB DONE", {760, 600});
    dialog.Close.Hidden();
    view->m_ViewPanel = dialog.Root.Hidden();
    const auto rows = Ui::Column(dialog.Body, 10).Aligned(At::Centre).Stretch(Ui::Margins::All(10));
    // Keeps the lines at their own width, such as 660 for items and messages, instead of
    // stretching them across the column.
    rows->StretchAcross = false;
    view->m_RewardContent = rows;
    view->m_InfoPrimitiveMoneyObject = RewardLine(Ui::Icon::Cash);
    view->m_InfoPrimitiveGemObject = RewardLine(Ui::Icon::Gem);
    view->m_InfoPrimitiveEXPObject = RewardLine(Ui::Icon::Star);
    view->m_InfoPrimitiveItemObject = ItemLine();
    view->m_InfoPrimitiveMessage = MessageLine();
    view->m_BuyButton = Ui::Button(dialog.Buttons, "Buy", Ui::Palette::Money, Ui::Icon::Cart).Hidden()->Object();
    const auto next = Ui::WithKey(Ui::Button(dialog.Buttons, "Continue"), Key::Enter)
                          .OnClick(view, &QwestCompleteViewController::Confirm);
    // The view gets the button's image as well as the two colours below, so it can brighten or dim
    // the button by itself.
    view->m_ContinueButtonImage = next->Object().GetComponent<Gui::Image>();
    view->m_BrightButtonColor = Ui::Swatch(Ui::Palette::Accent);
    // Pale rather than dark, so that the button's dark label still reads on it.
    view->m_DimButtonColor = Ui::Swatch(Ui::Palette::Muted);
    return view;
}

/// A job in the list: a title bar that marks it, and under it the step that it is at, shown on request.
Ref<QwestUIRecord> JobRow() {
    // Lays out a job both folded and unfolded. The root is only as high as the title, 110, and the
    // details hang below it, so unfolding means making the row higher and the details visible.
    constexpr float Width = 1040;
    constexpr float TitleHeight = 110;
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Job")).Size(Width, TitleHeight);
    const auto row = root.Add<QwestUIRecord>();
    // The frame may already carry a layout item; a second one would leave the list and this row
    // looking at different sizes.
    row->m_LayoutElement = root->Object().GetOrAddComponent<Gui::LayoutItem>();

    const auto bar = Ui::Plate(root).Top(TitleHeight);
    row->m_TitleImage = bar;
    row->m_SelectButton = bar->Object().AddComponent<Gui::Button>();
    // The right margin of 400 keeps long titles off the buttons, which take 360 and stand 20 from
    // the edge.
    row->m_Title = Ui::Label(bar, "", Ui::Type::Strong).Aligned(At::Left).Stretch({30, 0, 400, 0});
    const auto buttons = Ui::Row(bar, 12).Aligned(At::Right).Place(At::Right, {-20, 0}, {360, 80});
    row->m_CancelButton = Ui::Button(buttons, "Give up", Ui::Palette::Danger).Size(200, 76);
    const auto unfold = Ui::IconButton(buttons, Ui::Icon::Up).Named("Details").Size(76, 76);
    row->m_ShowFullInfoButton = unfold;
    row->m_FullInfoArrow = Ui::IconOf(unfold)->Object();

    // The details start where the title ends, at 110, and are 170 high, so they end at 280.
    const auto details = Ui::Group(root, "Details").Top(170, {30, 0, 30, TitleHeight});
    row->m_CanvasGroup = details->Object().AddComponent<Gui::CanvasGroup>();
    // Zero alpha hides the details while the row is folded, but their object stays active.
    row->m_CanvasGroup->Alpha = 0;
    row->m_Info = Ui::Paragraph(details, "", Ui::Type::Body).Aligned(At::TopLeft).Stretch(Ui::Margins::All(10));
    return row;
}

/// The running jobs, of which one is followed by the arrow and the map.
void AddJobList(CityStage& stage) {
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "JOBS", {1160, 760}, Ui::Footer::None);
    Ui::AsToggledPopUp(dialog, stage.Offers, Ui::Icon::Flag, Key::U, "Jobs", "Close jobs");
    // The badge is put on the button named "Jobs", which the call above has just made. The order
    // of the two calls and the name in both must stay as they are.
    Ui::CountBadge(stage.Offers->FindChild("Jobs"),
                   MakeAsset<Game::GlobalComponent::Qwest::QuestCount>("Running jobs"));

    const auto holder = Ui::Group(dialog.Body, "Job list").Stretch();
    const auto list = holder.Add<QwestPanelManager>();
    list->m_ContentHolder = Ui::ScrollList(holder, 16).Inside();
    list->m_NoDataMessage =
        Ui::Paragraph(holder, "No job under way. Look for the flags on the map, or wait for a call.")
            .Place(At::Centre, {}, {800, 120})
            .Aligned(At::Top)
            .Object();
    // One template serves for all jobs, and the view colours and sizes its copies with the values
    // below.
    list->m_QwestViewObject = JobRow();
    list->m_NormalColor = Ui::Swatch(Ui::Palette::Card);
    list->m_ActiveColor = Ui::Swatch(Ui::Palette::Accent.Shaded(0.7f));
    list->m_NormalTextColor = Ui::Swatch(Ui::Palette::Muted);
    list->m_ActiveTextColor = Ui::Swatch(Color::White);
    // These sizes repeat the measures in JobRow: 110 is the title alone, and 280 is the title with
    // the 170 of its details. Change them together, or rows will overlap or leave gaps.
    list->m_NormalSize = 110;
    list->m_ActiveSize = 280;
}

}  // namespace

// The hub must exist already, since its phone is set at once.
void AddJobWindows(CityStage& stage, Ref<GameEventManager> hub) {
    hub->PhonePanel = AddPhone(stage);
    AddJobList(stage);
    AddJobDone(stage);  // The in-game screen, made later, finds it.
}

}  // namespace Content
