/*
 * Joins the missions to the rest of the game, in two phases. `InstallQuests` registers the quest
 * region and the conversation commands and completes the shared markers; `AddQuests` then fills a
 * city with managers and a copy of that region, so it has to come second. The lists of story, side
 * and forced missions feed the scenery, the reward table and the offers alike. Forced missions
 * have no giver: they are offered according to what the player's journal says of the story.
 */
#include "content/quests/Quests.h"

#include "content/foundation/Globals.h"
#include "content/interface/HudMap.h"
#include "content/quests/MissionScenery.h"
#include "content/quests/Missions.h"
#include "content/ui_kit/UiKit.h"
#include "engine/core/Resources.h"
#include "game/city/locations/Kr_SimpleLocation.h"
#include "game/economy/rewards/QuestRewardConfig.h"
#include "game/quests/framework/ForceMissionGiver.h"
#include "game/quests/framework/SequencerCommandActivePC.h"
#include "game/quests/framework/SequencerCommandVistrelConversation.h"
#include "game/quests/framework/SideQuestManager.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/ui/map/NavigatorConfig.h"
#include "packages/effects/Outline.h"
#include "packages/markers/MarkerSettings.h"
#include "packages/quests/Messages.h"
#include "packages/quests/QuestControl.h"
#include "packages/quests/QuestGiver.h"
#include "packages/quests/QuestJournal.h"
#include "packages/quests/SaveSystem.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;

namespace {

constexpr const char* RegionName = "QuestRegion";
constexpr int FallbackReward = 250;
constexpr float SideMarkerRange = 90;  ///< Metres.

Ref<Referent> MakeRegion() {
    const auto region = SceneObject::CreateTemplate(RegionName);
    region->AddComponent<Quests::SaveSystem>();
    for (const Mission& mission : StoryMissions())
        mission.BuildScenery(region->AddChild(mission.Quest->Title), mission.Quest);
    // The side missions' givers are given ids of their own as the city wakes, by the manager that they stand under.
    // Their other speakers stand beside it, so that each keeps the id by which his mission's talk looks for him.
    const auto side = region->AddChild("Side missions");
    const auto givers = side->AddChild("Givers");
    givers->AddComponent<SideQuestManager>();
    for (const Mission& mission : SideMissions()) {
        const auto scenery = side->AddChild(mission.Quest->Title);
        mission.BuildScenery(scenery, mission.Quest);
        // A speaker with a quest is a giver, and his whole location moves under the manager. In "A
        // Square Deal" Old Pim moves, while Rosa, who offers nothing, stays behind and keeps the
        // id "rosa" that `TalkTo` names. Inactive speakers are searched too, so that none is left
        // out for being switched off.
        for (const auto& speaker : scenery->GetComponentsInChildren<Quests::QuestGiver>(Inactive::Include)) {
            if (!speaker->Quests.empty())
                speaker->GetComponentInParent<Kr_SimpleLocation>()->Object().SetParent(givers);
        }
    }
    return region;
}

/// Lists what the missions pay, and the marker that gives them their colour on the HUD.
void ListMissions(QuestRewardConfig& config, const std::vector<Mission>& missions,
                  Ref<Markers::MarkerSettings> marker) {
    // One navigator entry covers the whole list, so its missions share a marker, while each
    // mission gets a reward row of its own.
    QuestNavigator navigator{.navigator = marker};
    for (const Mission& mission : missions) {
        navigator.quests.push_back(mission.Quest);
        config.rewards.push_back({mission.Quest, {RewardInfo{.countReward = mission.Reward}}});
    }
    config.questNavigator.push_back(std::move(navigator));
}

void AddRewardTable(CityStage& stage) {
    const auto config = stage.AddManager<QuestRewardConfig>("Mission rewards");
    // The story has to be listed first, because the main quests are taken from the front entry
    // below.
    ListMissions(*config, StoryMissions(), Globals()->ridaziviNavigator);
    ListMissions(*config, SideMissions(), Globals()->yakuzaNavigator);
    ListMissions(*config, ForcedMissions(), Globals()->navigatorMiniMapOnly);
    config->mainQuest = config->questNavigator.front().quests;
    config->fallBackReward = {RewardInfo{.countReward = FallbackReward}};
}

// No journal, or a quest that is not in it, counts as not done. So does a quest that is under way
// or was lost, since only the successful state passes.
bool IsDone(const Mission& mission) {
    const auto journal = Quests::QuestJournal::OfPlayer();
    const auto quest = journal ? journal->Find(mission.Quest->Id) : nullptr;
    return quest && quest->State() == Quests::QuestState::Successful;
}

/// Each forced mission, with the story mission after which a hero is ready for it.
std::vector<std::pair<const Mission*, const Mission*>> ForcedMissionsAfterStory() {
    // The pairing goes by position, so reordering either list changes who waits for what: "Ambush"
    // follows the first story mission and "Mistaken Identity" the second. `at` throws if a list is
    // shorter than two, and a third forced mission would not be offered without a pair here. The
    // pointers refer to elements of the lists themselves, not to copies.
    return {{&ForcedMissions().at(0), &StoryMissions().at(0)}, {&ForcedMissions().at(1), &StoryMissions().at(1)}};
}

/// Nobody is set upon while he is still learning to walk, nor on his way to his first job: the muggers wait until he
/// has driven for Mara, and the police make their mistake once he has seen off her collectors.
void OfferForcedMissions(ForceMissionGiver& giver) {
    // The list is rebuilt from the journal on each call. Since this runs after the tutorial and
    // again on story progress, adding without clearing would enter the same mission twice. With
    // only the first story mission done, the result is "Ambush" alone.
    giver.quest.clear();
    for (const auto& [forced, after] : ForcedMissionsAfterStory()) {
        if (IsDone(*after)) giver.quest.push_back(forced->Quest);
    }
}

void AddForcedMissions(CityStage& stage, Event<>& tutorialEnded) {
    const auto giver = stage.AddManager<ForceMissionGiver>("Forced missions");
    // The manager's own object doubles as the location that `MissionScript::Defeat` names as the
    // parent of its enemies, so fights in other missions depend on it too.
    giver->Object().AddComponent<Kr_SimpleLocation>()->id = SpawnedEnemiesLocation;
    // This event also comes at the start of each later game, which brings back the offers that
    // were earned in an earlier one.
    tutorialEnded.Bind([giver] { OfferForcedMissions(*giver); });
    for (const auto& [forced, after] : ForcedMissionsAfterStory()) {
        const auto progress = giver->Object().AddComponent<Quests::QuestControl>();
        progress->AwaitedMessage = Quests::Messages::StateChanged;
        // Each listener hears only of its own story mission. The message tells of a change and not
        // of success, so the handler asks the journal again.
        progress->AwaitedParameter = after->Quest->Id;
        progress->Heard.Bind([giver] { OfferForcedMissions(*giver); });
    }
}

void InstallLegend() {
    // The icon is read from the marker itself, so legend and map agree, but the colour is passed
    // separately and has to be kept in step by hand. The markers must exist by now, as each is
    // dereferenced.
    const auto line = [](Ref<Markers::MarkerSettings> kind, Color color, std::string title, std::string description) {
        return NavigatorElement{kind, kind->Icon, color, std::move(title), std::move(description)};
    };
    using Places::Venue;
    const auto globals = Globals();
    MakeAsset<NavigatorConfig>("Legend")->Elements = {
        line(globals->ridaziviNavigator, Ui::Palette::Accent, "Story", "The next mission of the story."),
        line(globals->yakuzaNavigator, Ui::Palette::Gems, "Side mission", "Can be played again and again."),
        line(globals->navigatorMiniMapOnly, Ui::Palette::Danger, "Trouble", "Someone is after you."),
        line(JobStartMark(), Ui::Palette::Good, "Job", "Walk into the flag to take the job on."),
        line(globals->navigatorAll, Ui::Palette::Accent, "Goal", "Where the job under way leads."),
        line(globals->taxiNavigator, Ui::Palette::Accent, "Fare", "A taxi passenger, or where he is going."),
        line(globals->myVehicle, Ui::Palette::Good, "Your vehicle", "A vehicle that you own."),
        line(globals->policeIndicator, Ui::Palette::Danger, "Officer", "A police officer out of his car."),
        line(LandmarkMark(Venue::Home), Ui::Palette::Good, "Home", "A home, where you start again."),
        line(LandmarkMark(Venue::Metro), Ui::Palette::Info, "Metro", "A station: ride to another one."),
        line(LandmarkMark(Venue::Club), Ui::Palette::Special, "Club", "A night club."),
        line(LandmarkMark(Venue::Casino), Ui::Palette::Accent, "Casino", "Try your luck at the tables."),
        line(LandmarkMark(Venue::Police), Ui::Palette::Armour, "Police station", "The city's police."),
        line(LandmarkMark(Venue::Garage), Ui::Palette::Text, "Garage", "Where vehicles are mended.")};
}

}  // namespace

void InstallQuests() {
    Quests::SequencerCommand::Register<SequencerCommandActivePC>("ActivePC");
    Quests::SequencerCommand::Register<SequencerCommandVistrelConversation>("VistrelConversation");
    // The region is registered as a function under this name, and `AddQuests` loads it by the same
    // one.
    Resources::Register(RegionName, MakeRegion);
    InstallBossFights();
    InstallLegend();
    // Only the story calls from across the city.
    Globals()->yakuzaNavigator->IndicatorRange = SideMarkerRange;
    Globals()->highlightProfileQuest = MakeAsset<Effects::OutlineProfile>("Quest target");
    Globals()->highlightProfileQuest->Style.Tint = Ui::Palette::Accent;
}

void AddQuests(CityStage& stage) {
    // The conversation graph and the givers' sign are set before the region with its speakers is
    // instantiated.
    Globals()->conversationController = TalkingGraph();
    Globals()->questIndicatorManagerPrefab = GiverSignHolder();
    const auto hub = stage.AddManager<Game::GlobalComponent::Qwest::GameEventManager>("Event hub");
    AddRewardTable(stage);
    Instantiate(Resources::Load<SceneObject>(RegionName));
    AddQuestHud(stage);
    // The tutorial is built first, as the argument, because the forced missions bind to the event
    // it returns.
    AddForcedMissions(stage, AddTutorial(stage));
    AddDailyMissions(stage);
    AddTaxiJob(stage);
    AddBossFights(stage);
    AddTaskChains(stage, hub);
    AddTalkPanels(stage);
    AddEndings(stage);
}

}  // namespace Content
