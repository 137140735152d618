/*
 * Covers how quests are authored and exported, and two pieces that run beside them, the countdown
 * and the dialogs. A maker turns a tree of scene objects into quest objects with linked tasks, and
 * the export writes them as JSON, with links between tasks as list positions. Rebuild does both
 * and stores the result in the user folder, but only when it finds a hub and a container.
 */
#include "engine/system/Application.h"
#include "engine/ui/Label.h"
#include "game/foundation/save/JsonValue.h"
#include "game/quests/authoring/CounterTaskNode.h"
#include "game/quests/authoring/QwestExport.h"
#include "game/quests/authoring/QwestMaker.h"
#include "game/quests/authoring/QwestNode.h"
#include "game/quests/authoring/ReachPointTaskNode.h"
#include "game/quests/dialog/DialogManager.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"
#include "game/quests/tasks/CounterTask.h"
#include "game/quests/views/QwestTimerManager.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Game::GlobalComponent::Qwest;

namespace {

class TaskChain : public Testing::EngineTest {};

TEST_F(TaskChain, NodesBecomeLinkedAndNumberedQuests) {
    const auto maker = Spawn<QwestMaker>();
    const auto container = maker->Object().AddChild("Container");
    const auto first = container->AddChild("First")->AddComponent<QwestNode>();
    first->AnaltyicsIdentificator = 5;
    const auto walk = first->Object().AddChild("Walk", {1, 0, 2})->AddComponent<ReachPointTaskNode>();
    // The nodes refer to each other as scene components. BuildQwests has to turn these into links
    // between the tasks that it makes from them.
    const auto loop = first->Object().AddChild("Loop")->AddComponent<CounterTaskNode>();
    walk->NextTask = loop;
    loop->ReturnTask = walk;
    first->Object().AddChild("Second")->AddComponent<QwestNode>();
    container->AddChild("Unused")->AddComponent<QwestNode>()->Object().SetActive(false);

    const auto qwests = maker->BuildQwests();
    // Four quest nodes would be too many to expect here: "First" and the "Second" nested in it
    // count, while the inactive "Unused" is left out.
    ASSERT_EQ(qwests.size(), 2u);
    EXPECT_EQ(qwests[1]->ParentQwest.lock(), qwests[0]);
    // "Second" was given no number of its own and comes out with 1.
    EXPECT_EQ(qwests[1]->AnaltyicsIdentificator, 1);
    const auto& tasks = qwests[0]->TasksList;
    EXPECT_EQ(tasks.at(0)->NextTask.lock(), tasks.at(1));
    // Setting NextTask on one node does not fill in PrevTask on the other; the backward link stays
    // empty unless it is authored.
    EXPECT_EQ(tasks[1]->PrevTask.lock(), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<CounterTask>(tasks[1])->ReturnTask.lock(), tasks[0]);

    const auto json = Game::GlobalComponent::JsonValue::Parse(ExportQwests(qwests));
    const auto& exported = json.Items.at(0).Find("TasksList")->Items;
    EXPECT_EQ(exported.at(0).Find("PointPosition")->Find("z")->AsDouble(), 2);
    // The link is written as the position of the target in TasksList, and Walk is at 0.
    EXPECT_EQ(exported.at(1).Find("ReturnTask")->AsInteger(), 0);

    // This node belongs to no quest in the container, so there is no built task to link to and the
    // build throws.
    loop->NextTask = Spawn<TaskNode>();
    EXPECT_THROW(maker->BuildQwests(), std::runtime_error);
}

TEST_F(TaskChain, TheExportNeedsAHubAndAContainerAndWritesTheQuestsToTheUserFolder) {
    Application::OpenUserFolder(TempFolder());
    const auto file = Application::UserFolder() / "Texts" / "DataQwest.json";
    // Each missing piece is reported by its own error: first there is no hub, then a hub but no
    // container. Neither attempt may leave a file behind.
    ExpectError("GameEventManager not found");
    Spawn<QwestMaker>()->Rebuild();
    const auto hub = Spawn<GameEventManager>();
    const auto maker = hub->Object().AddChild("Maker")->AddComponent<QwestMaker>();
    ExpectError("QwestContainer not found");
    maker->Rebuild();
    EXPECT_FALSE(std::filesystem::exists(file));

    const auto container = maker->Object().AddChild("Container");
    maker->Rebuild();
    // A container without quests is valid and gives a file with an empty list.
    EXPECT_EQ(Game::GlobalComponent::JsonValue::Parse(Application::ReadFile(file).value()).Items.size(), 0u);
    container->AddChild("Errand")->AddComponent<QwestNode>()->QwestTitle = "Errand";
    maker->Rebuild();
    const auto json = Game::GlobalComponent::JsonValue::Parse(Application::ReadFile(file).value());
    ASSERT_EQ(json.Items.size(), 1u);
    EXPECT_EQ(json.Items[0].Find("Name")->AsText(), "Errand");
}

TEST_F(TaskChain, CountdownShowsMinutesAndEndsOnlyForItsQuest) {
    const auto timer = Spawn<QwestTimerManager>();
    timer->TimerText = Spawn<Gui::Label>();
    const auto qwest = std::make_shared<Qwest>();
    timer->StartCountdown(125, qwest);
    // 125 seconds are 2 minutes and 5 seconds. Half a second later 124.5 are left, and the
    // fraction is dropped, which gives 02:04.
    EXPECT_EQ(timer->TimerText->Text, "02:05");
    // Cancelling some other quest must not stop this countdown, so the text is expected to move on
    // afterwards.
    timer->QwestCanceled(std::make_shared<Qwest>());
    RunSeconds(0.5f);
    EXPECT_EQ(timer->TimerText->Text, "02:04");
    timer->QwestCanceled(qwest);
    EXPECT_FALSE(timer->TimerText->Object().IsActive());
}

TEST_F(TaskChain, BrokenDialogsAreReportedAndDoNotPause) {
    const auto dialogs = Spawn<Game::DialogSystem::DialogManager>();
    ExpectError("cannot be read");
    ExpectError("has no lines");
    // The first text does not parse at all; the second parses but has an empty list of lines.
    // Either one would leave the player in a paused game with nothing to click through if it
    // paused.
    dialogs->StartDialog(std::string("{not json"));
    dialogs->StartDialog(std::string(R"({"DialogName":"Silent","Replics":[]})"));
    RunFrames();
    EXPECT_FALSE(GameplayUtils::OnPause());
}

}  // namespace
