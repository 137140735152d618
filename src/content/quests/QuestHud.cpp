/*
 * Builds the displays that tell the player about missions, and hands each to the manager that
 * drives it. The cards and timers share the objectives column and begin hidden, as does the alert
 * banner, so the managers have to show them. The journal is a dialog opened by a key instead.
 * Mission card and journal are also given a template for their lines of text.
 */
#include "content/interface/Panels.h"
#include "content/quests/Quests.h"
#include "game/quests/framework/Kr_QuestHUD.h"
#include "game/quests/framework/Kr_QuestJournalUI.h"
#include "game/quests/views/QwestTimerManager.h"
#include "game/ui/styling/GroupColorUI.h"
#include "packages/quests/AlertDisplay.h"

namespace Content {

using namespace Engine;
namespace At = Ui::At;

namespace {

constexpr float CardWidth = 460;
// Left padding that keeps the text clear of the icon: the quest icon starts at 14 and is 52 wide,
// so it ends at 66.
constexpr float IconRoom = 80;

Ref<Gui::Label> LineTemplate(Ui::TextStyle style) {
    const auto line = Ui::Paragraph(Ui::Frame(SceneObject::CreateTemplate("Line")), "", style);
    return CopyAsTemplate(line, "Line")->GetComponent<Gui::Label>();
}

/// A hidden card among the objectives, whose column takes the lines of text.
Ui::Built<Gui::StackLayout> AddCard(const CityStage& stage, const std::string& name, Color color) {
    const auto card = Ui::Column(stage.Objectives, 4).Named(name).Size(CardWidth, 80).Hidden();
    // The height of 80 is only a start, as the card fits itself to its lines. The plate is loose
    // because the card is a column, which would otherwise stack it among the text.
    card.Padded({IconRoom, 22, 14, 22})->FitContent = true;
    Ui::Plate(card, color).Loose();
    return card;
}

void AddMissionCard(CityStage& stage) {
    const auto hud = stage.AddManager<Kr::Scripts::Kr_QuestHUD>("Mission display");
    hud->LineTemplate = LineTemplate({26, true});

    const auto active = AddCard(stage, "Objective", Ui::Palette::Glass);
    hud->contentContainer = Ui::AsPanel(active);
    hud->icon = Ui::Picture(active, Ui::Icon::Quest, 52).Loose().Place(At::Left, {14, 0});
    hud->color = hud->Object().AddComponent<GroupColorUI>();
    hud->color->color = Ui::Palette::Accent;
    // Only the border is listed, so the group's colour leaves the plate, the icon and the text as
    // they are.
    hud->color->graphics = {Ui::Border(active).Loose()};

    const auto done = AddCard(stage, "Accomplished", Ui::Palette::Good.WithAlpha(0.8f));
    hud->completeContainer = Ui::AsPanel(done);
    Ui::Picture(done, Ui::Icon::Check, 44).Loose().Place(At::Left, {18, 0});

    const auto timer = Ui::Chip(stage.Objectives, Ui::Icon::Clock, "").Named("Time left").Hidden();
    // The chip serves as both the panel and the text of the timer.
    hud->timeRequire = Ui::AsPanel(timer);
    hud->timeRequireText = timer;
}

void AddJournal(CityStage& stage) {
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "JOURNAL", {900, 700}, Ui::Footer::None);
    Ui::AsToggledPopUp(dialog, stage.Offers, Ui::Icon::Quest, Key::L, "Journal", "Close journal");
    Ui::Label(dialog.Body, "Look for the ! markers on the map to find work.", Ui::Type::Caption).Bottom(40);
    const auto journal = dialog.Root.Add<Kr::Scripts::Kr_QuestJournalUI>();
    // The 50 keeps the list off the caption, which takes 40 at the bottom.
    journal->Container = Ui::ScrollList(dialog.Body, 12).Stretch({0, 50, 0, 0}).Inside();
    journal->LineTemplate = LineTemplate(Ui::Type::Body);
}

void AddAlerts(CityStage& stage) {
    const auto alerts = stage.AddManager<Quests::AlertDisplay>("Mission alerts");
    const auto banner =
        Ui::Plate(stage.Banners, Ui::Palette::Danger.WithAlpha(0.85f)).Named("Alert").Size(520, 64).Hidden();
    alerts->Panel = banner;
    alerts->Label = Ui::Label(banner, "", Ui::Type::Strong).Stretch(Ui::Margins::All(8));
}

}  // namespace

void AddQuestHud(CityStage& stage) {
    AddMissionCard(stage);
    AddJournal(stage);
    AddAlerts(stage);
    stage.AddManager<Game::GlobalComponent::Qwest::QwestTimerManager>("Task timer")->TimerText =
        Ui::HudLabel(stage.Objectives, "", Ui::Type::Title).Named("Countdown").Size(CardWidth, 60).Hidden();
}

}  // namespace Content
