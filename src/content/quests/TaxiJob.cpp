/*
 * Assembles the taxi job when the city is built: a stand at the kerb, templates for passengers and
 * fare markers, an offer dialog, a countdown banner and a mood card. AddTaxiJob creates the
 * central QuestTaxi component and fills it before handing it to the interface builders, because
 * they take references out of it. The job and its displays then communicate through two shared
 * float variables, for mood and time left, and one event that says whether a fare is being
 * delivered. Quitting from the banner and quitting from the dialog both end in the offer's Cancel.
 */
#include "content/city/Places.h"
#include "content/foundation/Globals.h"
#include "content/interface/Panels.h"
#include "content/npc/Characters.h"
#include "content/people/Cast.h"
#include "content/people/Graphs.h"
#include "content/people/Skeleton.h"
#include "content/quests/MissionScenery.h"
#include "content/quests/Quests.h"
#include "content/vehicles/Vehicles.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/navigation/NavAgent.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/quests/rewards/RewardQuestInfo.h"
#include "game/quests/rewards/RewardQuestItem.h"
#include "game/quests/rewards/RewardQuestPanel.h"
#include "game/quests/taxi/PassengerController.h"
#include "game/quests/taxi/PickUpPoint.h"
#include "game/quests/taxi/QuestAlertTaxi.h"
#include "game/quests/taxi/QuestInfo.h"
#include "game/quests/taxi/QuestLoopContainer.h"
#include "game/quests/taxi/QuestLoopGiver.h"
#include "game/quests/taxi/QuestPopUp.h"
#include "game/quests/taxi/QuestTaxi.h"
#include "game/quests/taxi/QuestTaxiProgress.h"
#include "game/quests/taxi/QuestTaxiStatus.h"
#include "game/quests/taxi/TaxiGoalPoint.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Variable.h"
#include "packages/ik/InteractionSystem.h"
#include "packages/markers/Marker.h"
#include "packages/warp/MotionWarper.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;
namespace At = Ui::At;

namespace {

// The fare is reckoned per metre of the drive to the pick-up.
constexpr float PricePerMetre = 1.2f;
// Half a second per metre works out as an average of 2 m/s, or 7.2 km/h, so a 300 metre drive
// comes to 150 seconds.
constexpr float SecondsPerMetre = 0.5f;
// Mood runs from 0 to 1, so at this rate a full recovery from nothing takes 50 seconds.
constexpr float MoodRecovery = 0.02f;  ///< Per second.
constexpr float SpeedLimit = 70;       ///< km/h.
// At this rate a full mood is used up in a little under 7 seconds.
constexpr float SpeedingCost = 0.15f;  ///< Per second.
// A fifth of the whole scale: winning back one crash takes 10 seconds at MoodRecovery.
constexpr float CrashCost = 0.2f;
constexpr float StandRadius = 2.5f;       ///< Metres.
constexpr float FareMarkerRadius = 4.5f;  ///< Metres.
constexpr float SignHeight = 2.5f;        ///< Metres.

// The template is built on the first call and kept in a local static, so later calls return the
// same brain. Changing the returned object therefore changes it for everyone who holds it.
Ref<PassengerController> PassengerBrain() {
    static const auto brain = [] {
        const auto root = SceneObject::CreateTemplate("Passenger brain");
        const auto made = root->AddComponent<PassengerController>();
        // The animator sits on a template of its own, not on the brain's root, and the controller
        // reaches it through this reference.
        made->AnimatorWithController =
            People::AddHumanAnimator(SceneObject::CreateTemplate("Passenger graph"), People::CalmGraph());
        made->navMeshAgent = root->AddComponent<NavAgent>();
        // The agent starts switched off, so it does not steer until something enables it.
        made->navMeshAgent->SetEnabled(false);
        made->getInWarpAsset = MakeAsset<Warp::WarpAsset>("Into the back seat");
        made->getOutWarpAsset = MakeAsset<Warp::WarpAsset>("Out of the back seat");
        // Only the way out gets an explicit duration; the way in keeps the one a new asset starts
        // with.
        made->getOutWarpAsset->Duration = 1;
        root->AddChild("Hands")->AddComponent<Ik::InteractionSystem>();
        return made;
    }();
    return brain;
}

// Each pedestrian look becomes one kind of passenger, and its character is made only once, on the
// first call. The weights are all 1, so no look is favoured over another. The list is returned by
// value, so the caller can alter its copy without touching the cached one.
std::vector<GuestTaxiConfig> Passengers() {
    static const auto passengers = [] {
        std::vector<GuestTaxiConfig> kinds;
        for (const auto& looks : People::Cast::Pedestrians())
            kinds.push_back({.npc = MakeCharacter(looks), .weightRate = 1});
        return kinds;
    }();
    return passengers;
}

/// A ring on the kerb that tells the job when a car reaches it.
template <class Trigger>
Ref<SceneObject> FareMarker(const std::string& name) {
    // The pick-up and the drop-off differ only in name and Trigger type. Nothing is cached here,
    // so a second call with the same arguments would build a second template.
    const auto marker = SceneObject::CreateTemplate(name);
    MakeGoal(marker, FareMarkerRadius);
    marker->AddComponent<Trigger>();
    // The floating sign is a child raised above the ring, so it follows wherever the marker is
    // placed. Its settings are read from the globals during this call, so they have to be in place
    // before the job is built.
    marker->AddChild("Navigator", Vec3::Up * SignHeight)->AddComponent<Markers::Marker>()->Settings =
        Globals()->taxiNavigator;
    return marker;
}

// Makes a new offer on each call. Its questType has to stay the same as the type given to the
// QuestLoopGiver in AddStand.
std::shared_ptr<QuestInfo> TaxiOffer() {
    auto offer = std::make_shared<QuestInfo>();
    offer->title = "Fares across town";
    offer->description = "Pick up a fare and drive them across town. Drive gently: a happy passenger tips well.";
    offer->icon = Ui::IconSprite(Ui::Icon::Taxi);
    offer->questType = QuestType::TAXI;
    offer->rewards = {std::make_shared<RewardQuestInfo>(RewardQuestInfo{.rewardQuestType = RewardQuestType::MONEY})};
    return offer;
}

/// A stand on the kerb by the metro: the taxi waits on the road and the sign on the pavement.
Ref<SceneObject> AddStand(CityStage& stage) {
    // Two poses are used: the stand and its taxi take the one on the road, while the trigger takes
    // the one on the kerb. The trigger is what gets returned, because the sign has to hang over
    // the pavement.
    const Pose parking = Places::TaxiRank();
    const auto stand = stage.Scenery->AddChild("Taxi stand", parking.Position, parking.Rotation);
    const auto taxi = Instantiate(Vehicles::Prefab(Game::Vehicle::VehicleList::Taxi), stand);
    // The taxi is created along with the stand but inactive, so the rank looks empty until
    // something switches it on.
    taxi->Object().SetActive(false);

    const Pose kerb = Places::TaxiStand();
    const auto trigger = stand->AddChild("Stand");
    // The kerb pose is set after parenting instead of being passed to AddChild, which would read
    // it as an offset from the stand on the road.
    trigger->SetPose(kerb.Position, kerb.Rotation);
    MakeTriggerSphere(trigger, Layer::Zone, StandRadius, Vec3::Up);
    trigger->AddComponent<QuestLoopGiver>()->quest = QuestType::TAXI;
    return trigger;
}

// The sign is a separate child of the trigger, so it can be hidden without switching off the
// trigger itself.
Ref<SceneObject> AddStandSign(Ref<SceneObject> trigger) {
    const auto sign = trigger->AddChild("Sign");
    // Uses the same radius as the trigger sphere in AddStand, so the ring on the ground keeps
    // matching the zone if StandRadius changes.
    ShowRing(sign, {StandRadius, 0.4f, StandRadius});
    sign->AddChild("Marker", Vec3::Up * SignHeight)->AddComponent<Markers::Marker>()->Settings =
        Globals()->taxiNavigator;
    return sign;
}

// A template for one line of the reward list, built once and reused. Name and count start blank,
// to be filled in for each reward. At 520 by 80 it fits inside the 540 by 90 cells of the grid in
// AddOffer, so the two sizes should change together.
Ref<Kr::Sc::RewardQuestItem> RewardRow() {
    static const auto row = [] {
        const auto frame = Ui::Frame(SceneObject::CreateTemplate("Fare")).Size(520, 80);
        Ui::Plate(frame, Ui::Palette::Well);
        const auto item = frame.Add<Kr::Sc::RewardQuestItem>();
        item->icon = Ui::Picture(frame, Ui::Icon::Cash, 56).Place(At::Left, {16, 0});
        item->nameReward = Ui::Label(frame, "", Ui::Type::Caption).Place(At::Left, {90, 0}, {140, 50});
        item->rewardCount = Ui::Label(frame, "", {36, true, Ui::Palette::Money}).Place(At::Right, {-16, 0}, {280, 56});
        item->moneyIcon = Ui::IconSprite(Ui::Icon::Cash);
        item->jobPointIcon = Ui::IconSprite(Ui::Icon::Star);
        return item;
    }();
    return row;
}

// One dialog serves both for offering a fare and for quitting the job. The returned component is
// also what the banner's quit button calls, so this has to run before AddAlert.
Ref<QuestPopUp> AddOffer(CityStage& stage) {
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "TAXI", {900, 640});
    // The offer listens from its start, so it lives beside the job rather than in the closed dialog.
    const auto popUp = stage.AddManager<QuestPopUp>("Taxi offer");
    popUp->container = Ui::AsPopUp(dialog);
    popUp->background = Ui::Plate(dialog.Body, Ui::Palette::Card);
    popUp->icon = Ui::Picture(dialog.Body, Ui::Icon::Taxi, 96).Place(At::TopLeft, {30, -20});
    popUp->title = Ui::Label(dialog.Body, "", Ui::Type::Title).Place(At::TopLeft, {150, -30}, {600, 60});
    // The offer body and the quit body fill the same rectangle, so only one of them can be shown
    // at a time without their text overlapping.
    popUp->bodyOffer = Ui::Group(dialog.Body, "Offer").Stretch({150, 110, 30, 100});
    popUp->description = Ui::Paragraph(popUp->bodyOffer, "").Stretch();
    popUp->bodyQuit = Ui::Group(dialog.Body, "Quit").Stretch({150, 110, 30, 100});
    Ui::Paragraph(popUp->bodyQuit, "Quit the job? The fare will find another ride.").Stretch();
    const auto rewards = popUp->rewardPanel = dialog.Body.Add<Kr::Sc::RewardQuestPanel>();
    rewards->attachMent = Ui::ItemGrid(dialog.Body, {540, 90}, 1).Bottom(90, {0, 10, 0, 0});
    rewards->itemTemplate = RewardRow();

    // Start and Next fare both call Accept and differ only in their caption, but the Enter key is
    // tied to Start alone.
    popUp->btnStart = Ui::WithKey(Ui::Button(dialog.Buttons, "Start"), Key::Enter).OnClick(popUp, &QuestPopUp::Accept);
    popUp->btnAccept = Ui::Button(dialog.Buttons, "Next fare").OnClick(popUp, &QuestPopUp::Accept);
    popUp->btnCancel = Ui::Button(dialog.Buttons, "Quit job", Ui::Palette::Danger).OnClick(popUp, &QuestPopUp::Cancel);
    // Declining with this button and closing the dialog by its corner both go through Close, which
    // is kept apart from Cancel, the call that quits.
    popUp->btnClose = Ui::Button(dialog.Buttons, "Not now", Ui::Palette::Neutral).OnClick(popUp, &QuestPopUp::Close);
    dialog.Close.Named("Close taxi").OnClick(popUp, &QuestPopUp::Close);
    return popUp;
}

// The banner starts hidden, while the alert component lives on a manager of its own, outside the
// object it shows and hides.
void AddAlert(CityStage& stage, Ref<QuestPopUp> offer, Ref<Events::FloatVariable> timeLeft) {
    const auto banner = Ui::Plate(stage.Banners, Ui::Palette::Glass).Named("Fare").Size(520, 120).Hidden();
    const auto alert = stage.AddManager<QuestAlertTaxi>("Taxi alert");
    alert->container = Ui::AsPanel(banner);
    alert->alertText = Ui::Label(banner, "", Ui::Type::Strong).Place(At::Top, {-60, -12}, {380, 48});
    alert->timeOut = Ui::Label(banner, "", {40, true, Ui::Palette::Accent}).Place(At::Bottom, {-60, 10}, {200, 52});
    alert->btnCancel = Ui::IconButton(banner, Ui::Icon::Close, Ui::Palette::Danger, 72)
                           .Named("Quit fare")
                           .Place(At::Right, {-20, 0})
                           .OnClick(offer, &QuestPopUp::Cancel);
    // This is the same variable object the job holds, not a copy of its number, so the banner
    // reads the time the job writes.
    alert->timeOutValue = timeLeft;
}

// Needs the job's satisfiedValue and showProgressDeliveryEvent to be set already: the first is
// copied as a reference and the second is subscribed to at once.
void AddMood(CityStage& stage, Ref<QuestTaxi> job) {
    const auto card = Ui::Plate(stage.Objectives, Ui::Palette::Glass).Named("Passenger mood").Size(460, 150);
    const auto progress = card.Add<QuestTaxiProgress>();
    progress->satisfiedValue = job->satisfiedValue;
    progress->emotion = Ui::Picture(card, Ui::Icon::Person, 64).Place(At::Left, {16, 20});
    progress->slide = Ui::Slider(card).Place(At::Left, {96, 20}, {340, 40});
    // The slider serves purely as a gauge, so it takes no input and its handle is hidden.
    progress->slide->Interactable = false;
    progress->slide->Handle->Object().SetActive(false);
    progress->badIcon = Ui::IconSprite(Ui::Icon::Warning);
    progress->mediumIcon = Ui::IconSprite(Ui::Icon::Person);
    progress->greatIcon = Ui::IconSprite(Ui::Icon::Star);
    const auto fares = Ui::Row(card, 8).Place(At::Bottom, {0, 14}, {440, 44});
    // Looping over the addresses of the three fields gives each its own label. Three labels of 140
    // with two gaps of 8 take 436 of the row's 440, so a fourth would not fit.
    for (auto* reward : {&progress->reward1, &progress->reward2, &progress->reward3})
        *reward = Ui::Label(fares, "", {26, true, Ui::Palette::Money}).Size(140, 40);
    // The card stays out of the objectives column until the event below reports true, and goes
    // away again on false.
    card->Object().SetActive(false);
    job->showProgressDeliveryEvent->Add(
        progress.Get(), [shown = Ref<SceneObject>(card->Object())](bool delivering) { shown->SetActive(delivering); });

    // The status component sits on the job's object because the panel it controls starts hidden.
    // It follows the same mood variable as the card.
    const auto status = job->Object().AddComponent<QuestTaxiStatus>();
    status->satisfiedValue = job->satisfiedValue;
    const auto face = Ui::Group(stage.Banners, "Passenger says").Size(520, 64).Hidden();
    status->mainContainer = Ui::AsPanel(face);
    const auto bad = Ui::Plate(face, Ui::Palette::Danger.WithAlpha(0.85f)).Named("Unhappy");
    // The complaint is left blank to be filled in during play, whereas the praise below is fixed
    // text.
    status->badStatus = Ui::Label(bad, "", Ui::Type::Strong).Stretch();
    status->bad = Ui::AsPanel(bad);
    const auto good = Ui::Plate(face, Ui::Palette::Good.WithAlpha(0.85f)).Named("Happy");
    Ui::Label(good, "Smooth ride", Ui::Type::Strong).Stretch();
    status->good = Ui::AsPanel(good);
}

}  // namespace

// Every field that AddAlert and AddMood read must be assigned before they are called at the end.
// Creating the variables or the event any later would leave those displays holding empty
// references.
void AddTaxiJob(CityStage& stage) {
    Globals()->passengerController = PassengerBrain();
    MakeAsset<QuestLoopContainer>("Jobs")->quests = {TaxiOffer()};

    const auto job = stage.AddManager<QuestTaxi>("Taxi job");
    job->showProgressDeliveryEvent = MakeAsset<Events::BoolEvent>("Delivering a fare");
    job->guestTaxiConfig = Passengers();
    // The per-metre constants go into these two fields unconverted, whatever the field names
    // suggest.
    job->timePerKlm = SecondsPerMetre;
    job->pricePerKlm = PricePerMetre;
    job->speedSatisfiedRecovery = MoodRecovery;
    job->thresholdMaxSpeed = SpeedLimit;
    job->crashDecreaseValue = CrashCost;
    job->outOfSpeedDecreaseValue = SpeedingCost;
    job->alertPickUp = "Pick up the fare";
    job->alertGoGoal = "Drive the fare to the marker";
    job->satisfiedValue = MakeAsset<Events::FloatVariable>("Passenger mood");
    // These bounds give the mood rates their meaning: with a crash costing 0.2, five crashes
    // without recovery take a full mood to zero.
    job->satisfiedValue->Min = 0;
    job->satisfiedValue->Max = 1;
    job->timeOutValue = MakeAsset<Events::FloatVariable>("Fare time left");
    job->pickUpPrefab = FareMarker<PickUpPoint>("Pick-up");
    job->destinationPrefab = FareMarker<TaxiGoalPoint>("Drop-off");
    // The inner call builds the stand and returns its trigger, the outer one hangs the sign on it,
    // and only the sign is listed as an offer point.
    job->offerPoints = {AddStandSign(AddStand(stage))};

    const auto offer = AddOffer(stage);
    AddAlert(stage, offer, job->timeOutValue);
    AddMood(stage, job);
}

}  // namespace Content
