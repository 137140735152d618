#include "content/city/Places.h"
#include "content/economy/Catalogue.h"
#include "content/foundation/Globals.h"
#include "content/interface/HudMap.h"
#include "content/interface/Panels.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/quests/MissionScenery.h"
#include "content/quests/Quests.h"
#include "content/vehicles/Vehicles.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/pickups/QuestPickUp.h"
#include "game/foundation/save/CalveraSerializier.h"
#include "game/quests/authoring/BuyGameItemTaskNode.h"
#include "game/quests/authoring/CollectItemTaskNode.h"
#include "game/quests/authoring/ComboTaskNode.h"
#include "game/quests/authoring/CounterTaskNode.h"
#include "game/quests/authoring/DriveToPointTaskNode.h"
#include "game/quests/authoring/LeaveACarAtPointTaskNode.h"
#include "game/quests/authoring/MassacareBuyItemNode.h"
#include "game/quests/authoring/MassacreTaskNode.h"
#include "game/quests/authoring/QuestNodeBuyItem.h"
#include "game/quests/authoring/QwestMaker.h"
#include "game/quests/authoring/QwestNode.h"
#include "game/quests/authoring/ReachPointTaskNode.h"
#include "game/quests/authoring/SpyingTaskNode.h"
#include "game/quests/authoring/StealAVehicleTaskNode.h"
#include "game/quests/authoring/TeleportPlayerToPositionTaskNode.h"
#include "game/quests/authoring/UseAVehicleTaskNode.h"
#include "game/quests/boss/MissionManager.h"
#include "game/quests/dialog/Dialog.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/QwestPickupType.h"
#include "game/quests/hub/QwestPoint.h"
#include "game/quests/hub/QwestStart.h"
#include "game/quests/hub/QwestVehiclePoint.h"
#include "game/quests/hub/StartSpontaiousQuest.h"
#include "game/quests/hub/questTimer.h"
#include "game/quests/views/DirectionArrow.h"
#include "game/quests/views/SpyingSlider.h"
#include "game/ui/marks/MarkListBase.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/ui/marks/UIMarkView.h"
#include "game/ui/minimap/MarkForMiniMap.h"
#include "packages/markers/Marker.h"

namespace Content {

using namespace Engine;
using namespace Game::GlobalComponent::Qwest;
using Game::GlobalComponent::MarkDetails;
using Game::Vehicle::VehicleList;
namespace At = Ui::At;

namespace {

constexpr float StartRadius = 1.5f;  ///< Metres.
constexpr float DrivePointRadius = 5;
constexpr float SpyingSeconds = 20;
constexpr float CallPeriod = 90;  ///< Seconds between chances of a call.
constexpr float CallChance = 0.5f;

/// A few lines from one speaker, as a task's dialog text.
std::string Talk(const char* actor, std::initializer_list<const char*> lines) {
    Game::DialogSystem::Dialog dialog{.DialogName = actor};
    for (const char* line : lines) dialog.Replics.push_back({actor, line});
    return Game::GlobalComponent::CalveraSerializier::JSONSerialize(dialog);
}

template <class Kind>
Ref<Kind> Target(const std::string& name, float radius, Ref<Markers::MarkerSettings> marker) {
    const auto object = SceneObject::CreateTemplate(name);
    MakeGoal(object, radius);
    object->AddChild("Marker", Vec3::Up * 2.5f)->AddComponent<Markers::Marker>()->Settings = marker;
    return object->AddComponent<Kind>();
}

/// The case that a beaten gang member drops.
Ref<Game::PickUps::QuestPickUp> DroppedCase() {
    const auto root = SceneObject::CreateTemplate("Quest case");
    const auto pickup = root->AddComponent<Game::PickUps::QuestPickUp>();
    pickup->type = QwestPickupType::Case;
    pickup->RotateCenter = root->AddChild("Model", Vec3::Up * 0.4f);
    MeshBuilder box;
    box.Paint(Palette::Brown).BevelledBox({}, {0.45f, 0.32f, 0.12f}, 0.03f);
    box.Paint(Palette::Gold).Box({0, 0.18f, 0}, {0.14f, 0.05f, 0.05f});
    AddMesh(pickup->RotateCenter, "Case", box.Build("Quest case"));
    MakeTriggerSphere(root, Layer::Zone, 0.8f, Vec3::Up * 0.4f);
    return pickup;
}

Ref<Game::MiniMap::MarkForMiniMap> MapMark(Ref<SceneObject> parent, const std::string& name, Ui::Icon icon) {
    const auto mark = parent->AddChild(name)->AddComponent<Game::MiniMap::MarkForMiniMap>();
    mark->IconImage = Ui::BadgeSprite(icon, Ui::Palette::Good);
    mark->Color = Ui::Palette::Good;
    return mark;
}

/// The points that a job leads to. On the screen the quest mark already shows the way and the distance, so a
/// second indicator would sit on top of it with a readout of its own: these show on the map, at its edge if far.
Ref<Markers::MarkerSettings> JobPointMark() {
    const auto kind = Content::MapMark(Ui::Icon::Target, Ui::Palette::Accent);
    kind->StayOnMapEdge = true;
    return kind;
}

/// The task-chain quest marks of the screen: one that leads to the marked target, and those of the searches.
void AddTargetMarks(CityStage& stage) {
    const auto marks = stage.AddManager<Game::GlobalComponent::UIMarkManager>("Target marks");
    marks->m_Camera = stage.MainCamera->GetComponent<Camera>();
    const auto layer = Ui::Group(stage.Marks, "Task marks").Place(At::BottomLeft, {}, {0, 0});
    marks->m_MarkParent = layer->Object();

    const auto view = Ui::Frame(SceneObject::CreateTemplate("Task mark")).Size(64, 64);
    const auto mark = view.Add<Game::GlobalComponent::UIMarkView>();
    mark->m_Image = Ui::Picture(view, Ui::Icon::Pin, 56);
    mark->m_CanvasGroup = view->Object().AddComponent<Gui::CanvasGroup>();
    // The only distance to the job on the screen, so it reads as clearly as the HUD's own figures.
    mark->m_DistanceLabel = Ui::HudLabel(view, "", Ui::Type::Strong).Place(At::Bottom, {0, -38}, {150, 42});
    mark->m_ColorA = Ui::Swatch(Ui::Palette::Accent);
    mark->m_ColorB = Ui::Swatch(Color::White);
    mark->m_Curve = Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});
    marks->m_UIMarkSimpleTemplate = mark;
    marks->m_StaticMark.mark = Instantiate(mark, marks->m_MarkParent);
    marks->m_StaticMark.SetupMark(
        {"Quest", Ui::IconSprite(Ui::Icon::Quest), Ui::Palette::Accent, Vec3::One, {0, 2.5f}, 3});

    marks->m_MarksData = MakeAsset<Game::GlobalComponent::MarkListBase>("Task mark kinds");
    const auto kind = [](const char* type, Ui::Icon icon, Color color) {
        return MarkDetails{type, Ui::IconSprite(icon), color, Vec3::One * 0.7f, {0, 2.2f}, 4};
    };
    marks->m_MarksData->m_Details = {kind("Kill", Ui::Icon::Target, Ui::Palette::Danger),
                                     kind("Pickup", Ui::Icon::Gift, Ui::Palette::Money),
                                     kind("Car", Ui::Icon::Car, Ui::Palette::Info)};
}

/// The gold arrow that floats over the hero's head (or his car's roof) and turns towards the job's next target.
void AddDirectionArrow(Ref<GameEventManager> hub) {
    const auto arrow = hub->Object().AddChild("Job direction arrow")->AddComponent<DirectionArrow>();
    arrow->Shift = Vec3::Up * 1.0f;  // Over the hero's chest height, so just clear of his head.
    // One flat outline and one upright, crossed, so that it reads from behind and above as from the side.
    const std::vector<Vec2> outline = {{-0.07f, -0.3f}, {0.07f, -0.3f},  {0.07f, 0.03f}, {0.22f, 0.03f},
                                       {0, 0.33f},      {-0.22f, 0.03f}, {-0.07f, 0.03f}};
    std::vector<Vec2> upright;
    for (const Vec2 corner : outline) upright.push_back({corner.y, corner.x});
    MeshBuilder model;
    model.Paint(Palette::Gold).Prism(outline, -0.04f, 0.04f).Extrusion(upright, 0.08f);
    AddMesh(arrow->Object(), "Arrow", model.Build("Job direction arrow"));
}

Ref<SpyingSlider> AddSpyingGauge(CityStage& stage) {
    const auto card = Ui::Plate(stage.Objectives, Ui::Palette::Glass).Named("Tailing").Size(460, 110).Hidden();
    const auto gauge = card.Add<SpyingSlider>();
    Ui::Label(card, "Keep your distance", Ui::Type::Strong).Place(At::Top, {-60, -10}, {320, 40});
    gauge->slider = Ui::Slider(card).Place(At::Bottom, {-50, 14}, {320, 36});
    gauge->slider->Interactable = false;
    gauge->percentTextComponent =
        Ui::Label(card, "0%", {34, true, Ui::Palette::Accent}).Place(At::Right, {-16, 0}, {100, 50});
    gauge->blinker = card->Object().AddComponent<Animator>();
    return gauge;
}

/// Quests and tasks are built from a tree of nodes in the scene, which the hub reads when it starts.
class ChainBuilder {
public:
    ChainBuilder(Ref<SceneObject> holder, Ref<SceneObject> marks) : holder(holder), marks(marks) {}

    /// Without an icon the quest has no start on the map: it is offered by phone.
    template <class Node = QwestNode>
    Ref<Node> Quest(const std::string& name, const std::string& title, Vec3 start, int pay,
                    Ui::Icon icon = Ui::Icon::None) {
        const auto node = holder->AddChild(name)->AddComponent<Node>();
        node->Object().SetPosition(start);
        node->QwestTitle = title;
        node->typeQwest = TypeQwest::_sideQuest;
        node->Rewards.MoneyReward = pay;
        node->ShowQwestCompletePanel = icon != Ui::Icon::None;
        if (icon != Ui::Icon::None) node->MMMark = MapMark(marks, name, icon);
        node->AdditionalPointRadius = StartRadius - 1;
        tasks.clear();
        current = node;
        return node;
    }

    /// A task of the current quest, linked after the one before it.
    template <class Node>
    Ref<Node> Task(const std::string& text, Vec3 place = {}) {
        const auto node = current->Object().AddChild(text)->AddComponent<Node>();
        node->Object().SetPosition(place);
        node->TaskText = text;
        if (!tasks.empty()) {
            tasks.back()->NextTask = node;
            node->PrevTask = tasks.back();
        }
        tasks.push_back(node);
        return node;
    }

    Ref<SceneObject> Place(const std::string& name, Vec3 position) const {
        const auto place = current->Object().AddChild(name);
        place->SetPosition(position);
        return place;
    }

private:
    Ref<SceneObject> holder;
    Ref<SceneObject> marks;
    Ref<QwestNode> current;
    std::vector<Ref<TaskNode>> tasks;
};

/// Twice to the bollard and back on foot, then a lift to the hero's street, where he takes a car and brings it to
/// the harbour's car park.
void AddErrands(ChainBuilder& chains) {
    const Vec3 harbour = Places::HarbourSquare();
    chains.Quest("errands", "Harbour Errands", harbour + Vec3(-15, 0, 0), 400, Ui::Icon::Flag)->StartDialog =
        Talk("Harbour master", {"Walk the quay for me: to the bollard and back, twice.",
                                "Then bring a car down to the car park. Any car will do."});
    const auto walk = chains.Task<ReachPointTaskNode>("Walk to the bollard", harbour + Vec3(-15, 0, 12));
    chains.Task<ReachPointTaskNode>("Walk back to the kiosk", harbour + Vec3(-15, 0, -6));
    const auto again = chains.Task<CounterTaskNode>("Once more");
    again->Counts = 2;
    again->ReturnTask = walk;
    const auto lift = chains.Task<TeleportPlayerToPositionTaskNode>("A lift to Beacon House");
    const Pose car = Places::LandmarksOf(Places::Venue::Home).front().Parking(-9);
    lift->m_TargetPositon = car.Position + car.Rotation * Vec3(-3, 0, 0);
    lift->m_TargetRotation = car.Rotation * Quat::FromYaw(90);
    const auto steal = chains.Task<StealAVehicleTaskNode>("Take a car");
    steal->MarksCount = 1;
    steal->MarksType = "Car";
    const auto drive = chains.Task<DriveToPointTaskNode>("Drive to the harbour car park", harbour + Vec3(0, 0, -12));
    drive->PointRadius = DrivePointRadius;
    const auto leave =
        chains.Task<LeaveACarAtPointTaskNode>("Leave the car at the far end", harbour + Vec3(16, 0, -12));
    leave->PointRadius = DrivePointRadius;
    leave->LeaveRange = 10;
}

/// Fists and guns at the market: a few victims, the gang's cases, and a run of hits.
void AddStreetWork(ChainBuilder& chains) {
    const Vec3 market = Places::MarketSquare();
    chains.Quest("street_work", "Rough Trade", market + Vec3(20, 0, -16), 600, Ui::Icon::Fist)->StartDialog =
        Talk("Stallholder", {"The gang has been shaking down the market.",
                             "Knock a few heads, bring me back what they took, and show them a combo."});
    const auto spree = chains.Task<MassacreTaskNode>("Take down three people");
    spree->RequiredVictimsCount = 3;
    spree->WeaponItemID = 0;
    spree->OfferWeapon = false;
    spree->MarksCount = 3;
    const auto cases = chains.Task<CollectItemTaskNode>("Take two cases from the gang");
    cases->ItemCount = 2;
    cases->QwestPickupType = QwestPickupType::Case;
    cases->TagetFaction = Game::Factions::Faction::Gang;
    const auto combo = chains.Task<ComboTaskNode>("Land a combo of two");
    combo->WeaponDependent = false;
    combo->RequiredComboCount = 2;
}

/// A gunsmith lends his gilded blaster for a few shots; handed back, it is offered once at a discount, for gems.
void AddLoaner(ChainBuilder& chains) {
    chains.Quest("loaner", "The Loaner", Places::YardCentre() + Vec3(-14, 0, 0), 300, Ui::Icon::Pistol)->StartDialog =
        Talk("Gunsmith", {"This gilded blaster is the best thing in my case. Borrow it.",
                          "Three people, then it comes back to me. Unless you'd rather keep it."});
    const auto trial = chains.Task<MassacreTaskNode>("Take down three people with the gilded blaster");
    trial->RequiredVictimsCount = 3;
    trial->WeaponItemID = GildedBlasterId;
    trial->OfferWeapon = true;
    trial->MarksCount = 3;
}

/// Follows the van from the harbour along the promenade, not too near and not too far.
void AddTailing(ChainBuilder& chains) {
    const Vec3 harbour = Places::HarbourSquare();
    chains.Quest("tailing", "The Fish Van", harbour + Vec3(0, 0, 16), 500, Ui::Icon::Eye)->StartDialog =
        Talk("Fishmonger",
             {"That van takes my catch somewhere every morning.", "Follow it. Not too close, and don't lose it."});
    const auto tail = chains.Task<SpyingTaskNode>("Tail the van");
    tail->WayPoints = {chains.Place("Van start", harbour + Vec3(0, 0, -40)),
                       chains.Place("Van turn", harbour + Vec3(200, 0, -40)),
                       chains.Place("Van end", harbour + Vec3(-200, 0, -40))};
    tail->MarksCount = 1;
    tail->MarksType = "Car";
}

/// Money for an armour plate, to be spent in the shop; a job given up takes the money back.
void AddKitUp(ChainBuilder& chains) {
    constexpr int ArmourPlate = 301;  // Its catalogue number.
    constexpr int PlatePrice = 400;
    chains.Quest("kit_up", "Kit Up", Places::CivicSquare() + Vec3(10, 0, -12), 300, Ui::Icon::Shield)->StartDialog =
        Talk("Quartermaster", {"You'll want some protection out there. Here's the money for an armour plate.",
                               "Open the shop and buy one. Spend it on anything else and I'll want it back."});
    const auto buy = chains.Task<BuyGameItemTaskNode>("Buy an armour plate in the shop");
    buy->ItemID = ArmourPlate;
    buy->AddMoneyBeforeStartTask = PlatePrice;
}

/// Money for a pair of shades, to be spent in the store behind the pause menu, which lights the way to them.
void AddLookingSharp(ChainBuilder& chains) {
    constexpr int Shades = 811;  // Its catalogue number.
    constexpr int ShadesPrice = 900;
    chains.Quest("looking_sharp", "Looking Sharp", Places::CivicSquare() + Vec3(-10, 0, -12), 200, Ui::Icon::Hat)
        ->StartDialog =
        Talk("Tailor", {"Nobody can tell where a hero is looking in a good pair of shades.",
                        "Here's the money. Pause, open the Store and buy the Shades. I'll light the way."});
    const auto buy = chains.Task<BuyGameItemTaskNode>("Buy the Shades in the Store");
    buy->ItemID = Shades;
    buy->AddMoneyBeforeStartTask = ShadesPrice;
}

/// The phone's car offer: a dealer lends one of his cars for a spin, then asks a third of its price. One given up is
/// offered again at the garage.
Ref<SceneObject> AddTestDrive(ChainBuilder& chains) {
    const auto node = chains.Quest<QuestNodeBuyItem>("test_drive", "Test Drive", Places::GarageKerb().Position, 150);
    node->BuyItemReward = {.isBuyRewardActive = true, .rewardIsACarNotAWeapon = true};
    node->StartDialog = Talk("Dealer", {"A car of mine is waiting by the garage. Take it for a spin to the park.",
                                        "Like it? Bring it back and it's yours at a third of the price."});
    const auto take = chains.Task<UseAVehicleTaskNode>("Get into the dealer's car");
    take->carSpawnPointPosition = chains.Place("Dealer's car", Places::TestDriveKerb().Position + Vec3::Up * 0.3f);
    take->MarksCount = 1;
    take->MarksType = "Car";
    const auto drive =
        chains.Task<DriveToPointTaskNodeBuyItem>("Drive to the park", Places::ParkCentre() + Vec3(0, 0, -22));
    drive->PointRadius = DrivePointRadius;
    chains.Task<FinishDrivingAndBuyingQuestNode>("Walk to the fountain", Places::ParkCentre() + Vec3(0, 0, -8));
    return node->Object();
}

/// The phone's weapon offer: a gunsmith lends a weapon to try on a few people, then asks a third of its price.
Ref<SceneObject> AddFieldTrial(ChainBuilder& chains) {
    // A trial given up is offered again at the yard.
    const auto node =
        chains.Quest<QuestNodeBuyItem>("field_trial", "Field Trial", Places::YardCentre() + Vec3(14, 0, 0), 150);
    node->BuyItemReward = {.isBuyRewardActive = true, .rewardIsACarNotAWeapon = false};
    node->StartDialog = Talk("Gunsmith", {"I've put something new in your hands. Try it on three people.",
                                          "Then come to the yard and tell me if you want it."});
    const auto trial = chains.Task<MassacareBuyItemNode>("Try it on three people");
    trial->RequiredVictimsCount = 3;
    trial->MarksCount = 3;
    chains.Task<ReachPointTaskNodeBuyItem>("Meet the gunsmith in the yard", Places::YardCentre());
    return node->Object();
}

template <class Item>
Ref<Item> CatalogueItem(int id) {
    for (const auto& item : Game::Items::ItemsManager::Instance()->GetComponentsInChildren<Item>())
        if (item->ID == id) return item;
    throw std::logic_error(fmt::format("No item {} to offer", id));
}

/// Now and then the phone rings with an offer.
void AddPhoneOffers(Ref<GameEventManager> hub, ChainBuilder& chains) {
    const auto offers = hub->Object().AddChild("Phone offers")->AddComponent<StartSpontaiousQuest>();
    offers->probability = CallChance;
    offers->timeBeforQuestRun = CallPeriod;
    offers->spontaneousQuestBranches = {AddTestDrive(chains), AddFieldTrial(chains)};
    // The last of each list is only offered once the others are owned.
    offers->bunchOfVehicleRewards = {CatalogueItem<Game::Items::GameItemVehicle>(500),
                                     CatalogueItem<Game::Items::GameItemVehicle>(501),
                                     CatalogueItem<Game::Items::GameItemVehicle>(520)};
    using enum WeaponId;
    offers->bunchOfWeaponRewards = {WeaponItem(Uzi), WeaponItem(Shotgun), WeaponItem(Ak74)};
    hub->startSpontaniousQuest = offers;
    // The timer goes away after its call, and must not take the offers with it.
    offers->Object().AddChild("Call timer")->AddComponent<questTimer>();
}

}  // namespace

Ref<Markers::MarkerSettings> JobStartMark() {
    constexpr float SeenFrom = 80;  // Metres.
    static const Ref<Markers::MarkerSettings> kind = [] {
        const auto made = MakeAsset<Markers::MarkerSettings>("Job start");
        made->Icon = Ui::BadgeSprite(Ui::Icon::Flag, Ui::Palette::Good);
        made->MapIconSize = 44;
        made->ShowIndicator = true;
        made->IndicatorRange = SeenFrom;
        made->ShowOffScreen = false;
        return made;
    }();
    return kind;
}

void AddTaskChains(CityStage& stage, Ref<GameEventManager> hub) {
    AddTargetMarks(stage);
    hub->QwestStartPrefab = Target<QwestStart>("Job start", StartRadius, JobStartMark());
    const auto jobPoint = JobPointMark();
    hub->QwestPointPrefab = Target<QwestPoint>("Job point", 1.5f, jobPoint);
    hub->QwestVehiclePointPrefab = Target<QwestVehiclePoint>("Job drive point", DrivePointRadius, jobPoint);
    hub->questPickUps = {DroppedCase()};
    hub->MapMarksListTransform = hub->Object().AddChild("Job marks");
    hub->MMMark = MapMark(hub->Object().AddChild("Job target"), "Target", Ui::Icon::Pin);
    hub->SpyingSlider = AddSpyingGauge(stage);
    AddDirectionArrow(hub);
    hub->SpyingQuestVehiclePrefab = Vehicles::Prefab(VehicleList::Van);
    hub->SpyingQuestDuration = static_cast<int>(SpyingSeconds);
    hub->MissionManager = stage.Managers->GetComponentInChildren<Game::Mission::MissionManager>();

    const auto maker = hub->Object().AddChild("Jobs")->AddComponent<QwestMaker>();
    ChainBuilder chains(maker->Object().AddChild("Job list"), hub->MapMarksListTransform);
    AddErrands(chains);
    AddStreetWork(chains);
    AddLoaner(chains);
    AddTailing(chains);
    AddKitUp(chains);
    AddLookingSharp(chains);
    AddPhoneOffers(hub, chains);
    AddJobWindows(stage, hub);
}

}  // namespace Content
