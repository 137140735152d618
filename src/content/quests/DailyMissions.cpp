/*
 * Builds the daily missions: their quests, the window that lists them and the controller behind
 * both. Dailies turns a table into one shared config, where each quest has a progress counter
 * driven by a named message. Two of those messages come from the DeedReporter that
 * AddDailyMissions puts on the controller's object. A click in a row leaves as an index through
 * executeIndex, and the controller's onItemClick has its handlers bound by the same RowAction
 * values.
 */
#include "content/interface/Panels.h"
#include "content/quests/DeedReporter.h"
#include "content/quests/Quests.h"
#include "game/quests/daily/DailyMissionConfig.h"
#include "game/quests/daily/DailyMissionController.h"
#include "game/quests/daily/DailyMissionInfo.h"
#include "packages/quests/Quest.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;
namespace At = Ui::At;

namespace {

constexpr int RewardForAll = 3000;
// Sets the number of ticks in the bonus strip. The label there spells out "four", so the two must
// change together.
constexpr int MissionsADay = 4;
constexpr Vec2 DialogSize{1400, 810};
/// A row spans the dialog's body.
constexpr Vec2 RowSize{DialogSize.x - 2 * Ui::Inset, 124};
// Goes into the height of the grid's cells, not of the row: 124 + 12 makes cells of 136.
constexpr float RowSpacing = 12;

/// A row's buttons, in the order of the list's events.
enum RowAction { Claim, ClaimDouble, Reroll, RowActionCount };

struct Daily {
    const char* Id;
    const char* Title;
    const char* Task;
    // Progress counts messages, not amounts, so the money goals of 3, 8 and 15 are numbers of
    // gains, however large each gain is.
    const char* CountedMessage;
    std::vector<int> Goals;  ///< Easy, medium, hard.
};

// The goal counter gets no counted message, so messages move the progress counter alone. The sums
// 300, 600 and 1200 are the same for each row and stand beside its three goals: for the fights,
// beside 5, 15 and 30.
DailyMissionElement MakeDaily(const Daily& row) {
    const auto quest = MakeAsset<Quests::Quest>(row.Id);
    quest->Id = row.Id;
    quest->Title = row.Title;
    quest->Group = "Daily";
    quest->Labels = {row.Task};
    quest->Counters = {{.Name = DailyMissionInfo::GoalCounter},
                       {.Name = DailyMissionInfo::ProgressCounter, .CountedMessage = row.CountedMessage}};
    return {quest, {300, 600, 1200}, row.Goals};
}

// The config is built on the first call and the same one is handed out afterwards, so no second
// set of quests appears under the same ids.
Ref<DailyMissionConfig> Dailies() {
    static const auto config = [] {
        const auto made = MakeAsset<DailyMissionConfig>("Daily missions");
        made->rewardCompleteAll = RewardForAll;
        const Daily rows[] = {
            {"daily_fights", "Rough Streets", "Win fights", DeedReporter::FightWon, {5, 15, 30}},
            {"daily_wrecks", "Scrap Dealer", "Wreck vehicles", "DestroyVehicle", {1, 3, 6}},
            {"daily_money", "Pocket Money", "Pick up or earn money", DeedReporter::MoneyGained, {3, 8, 15}},
            {"daily_markers", "Been There", "Reach markers in missions", "Enter", {4, 10, 18}},
            {"daily_favours", "Good Neighbour", "Finish side missions", "Complete Side Quest", {1, 2, 4}}};
        for (const Daily& row : rows) made->missions.push_back(MakeDaily(row));
        return made;
    }();
    return config;
}

// The texts stay empty here, as this is a template to be filled per mission. Counted from the left
// edge, the name and task end at 494, the progress at 720 and the reward at 940. The layers with
// the buttons hang on the right edge instead, so a narrower row brings them closer to the reward.
Ref<ItemDailyMission> MakeRow() {
    const auto frame = Ui::Frame(SceneObject::CreateTemplate("Daily mission")).Size(RowSize.x, RowSize.y);
    Ui::Plate(frame);
    const auto row = frame.Add<ItemDailyMission>();
    row->nameLabel = Ui::Label(frame, "", Ui::Type::Strong).Aligned(At::Left).Place(At::Left, {24, 22}, {470, 44});
    row->desLabel = Ui::Label(frame, "", Ui::Type::Caption).Aligned(At::Left).Place(At::Left, {24, -22}, {470, 36});
    row->progressLabel = Ui::Label(frame, "", Ui::Type::Strong).Place(At::Left, {500, 24}, {220, 40});
    row->slideProgress = Ui::Slider(frame).Place(At::Left, {500, -22}, {220, 40});
    // With interaction off and the handle hidden, the slider is a plain progress bar.
    row->slideProgress->Interactable = false;
    row->slideProgress->Handle->Object().SetActive(false);
    row->rewardLabel = Ui::Chip(frame, Ui::Icon::Cash, "").Place(At::Left, {750, 0}, {190, 60});

    // All three layers take the same place, so they are meant to be shown one at a time. The width
    // of 340 is just what the finished layer needs: 150 + 10 + 180.
    const auto layer = [&](const std::string& name) {
        return Ui::Row(frame, 10).Named(name).Aligned(At::Right).Place(At::Right, {-16, 0}, {340, 84});
    };
    // Row and index are captured by value, because the click comes long after this function has
    // returned.
    const auto action = [row](RowAction index) { return [row, index] { row->executeIndex(index); }; };
    row->layerProgress = layer("Under way");
    row->btnReroll = Ui::Button(row->layerProgress, "Swap", Ui::Palette::Neutral, Ui::Icon::Video)
                         .Size(210, 76)
                         .OnClick(action(Reroll));
    row->layerCompleted = layer("Done");
    Ui::Button(row->layerCompleted, "x2", Ui::Palette::Info, Ui::Icon::Video)
        .Size(150, 76)
        .OnClick(action(ClaimDouble));
    Ui::Button(row->layerCompleted, "Collect").Size(180, 76).OnClick(action(Claim));
    row->claimedLayer = layer("Collected");
    Ui::Picture(row->claimedLayer, Ui::Icon::Check, 64).Tinted(Ui::Palette::Good);
    return row;
}

void AddFinalReward(Ui::Parent body, Ref<DailyMissionController> controller) {
    const auto strip = Ui::Group(body, "All four").Bottom(90);
    Ui::Label(strip, "Bonus for all four", Ui::Type::Strong).Aligned(At::Left).Place(At::Left, {24, 0}, {330, 50});
    const auto ticks = Ui::Row(strip, 10).Place(At::Left, {500, 0}, {230, 60});
    // Four sockets of 48 with three gaps of 10 take 222 of the row's 230.
    for (int slot = 0; slot < MissionsADay; ++slot) {
        const auto socket = Ui::Plate(ticks, Ui::Palette::Well).Size(48, 48);
        const auto tick = Ui::Picture(socket, Ui::Icon::Check, 36).Tinted(Ui::Palette::Good).Hidden();
        const auto toggle = socket.Add<Gui::Toggle>();
        toggle->Interactable = false;
        // The tick starts hidden and follows the toggle through this handler alone, so the
        // controller only has to switch the toggle.
        toggle->Changed.Bind([tick = tick.Object()](bool on) { tick->SetActive(on); });
        controller->checkMission.push_back(toggle);
    }
    controller->rewardFinalText = Ui::Chip(strip, Ui::Icon::Cash, "").Place(At::Left, {750, 0}, {190, 60});
    controller->btnClaim = Ui::Button(strip, "Take bonus")
                               .Place(At::Right, {-16, 0}, {260, 76})
                               .OnClick(controller, &DailyMissionController::ClaimLast);
    // The button serves as its own layer: hiding layerProgress hides the button, and the check
    // mark made next stands at the same right edge.
    controller->layerProgress = Ui::AsPanel(controller->btnClaim->Object());
    controller->layerClaimed =
        Ui::AsPanel(Ui::Picture(strip, Ui::Icon::Check, 64).Tinted(Ui::Palette::Good).Place(At::Right, {-16, 0}));
}

}  // namespace

void AddDailyMissions(CityStage& stage) {
    static const auto rowTemplate = MakeRow();
    const auto controller = stage.AddManager<DailyMissionController>("Daily missions");
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "DAILY MISSIONS", DialogSize, Ui::Footer::None);
    // Closing goes through Toggle, just like the HUD button below with the same key, so the
    // controller takes part in both.
    Ui::WithKey(dialog.Close, Key::J)
        .Named("Close daily missions")
        .OnClick(controller, &DailyMissionController::Toggle);
    controller->Object().AddComponent<DeedReporter>();
    controller->DailyMissionConfig = Dailies();
    controller->container = Ui::AsPopUp(dialog);
    controller->attachMent = Ui::ItemGrid(dialog.Body, RowSize + Vec2(0, RowSpacing), 1).Top(RowSize.y);
    controller->itemTemplate = rowTemplate;
    // The list needs its full size before the lines below index into it. RowActionCount stands
    // last in the enum and therefore equals the number of actions, 3.
    controller->onItemClick.resize(RowActionCount);
    controller->onItemClick[Claim].Bind(controller, &DailyMissionController::Claim);
    controller->onItemClick[ClaimDouble].Bind(controller, &DailyMissionController::ClaimX2);
    controller->onItemClick[Reroll].Bind(controller, &DailyMissionController::Reroll);
    AddFinalReward(dialog.Body, controller);
    Ui::WithKey(Ui::HudButton(stage.Offers, Ui::Icon::Calendar, 84), Key::J)
        .Named("Daily missions")
        .OnClick(controller, &DailyMissionController::Toggle);
}

}  // namespace Content
