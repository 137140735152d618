/*
 * Sets up the boss fight against the Foreman: his arena, his attacks and mind, the mission's data,
 * and the windows that go with it. InstallBossFights registers the arena under a scene name, and
 * the mission refers to it by that same name. AddBossFights fills a MissionManager with templates,
 * assets and event channels, and then lets AddViews connect the windows to those channels. The
 * channels therefore need to be made and named before the views. One decision asset is shared by
 * the hero's tracker and the boss's mind, which is how he finds his target.
 */
#include "content/city/Places.h"
#include "content/foundation/Globals.h"
#include "content/foundation/SoundSources.h"
#include "content/interface/Panels.h"
#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/people/Graphs.h"
#include "content/people/Person.h"
#include "content/people/Skeleton.h"
#include "content/quests/MissionScenery.h"
#include "content/quests/Quests.h"
#include "content/sounds/Sounds.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/foundation/channels/GameEvent.h"
#include "game/foundation/channels/GameEventListener.h"
#include "game/player/body/PlayerDieManager.h"
#include "game/player/progress/PlayerInfoType.h"
#include "game/quests/boss/MissionConfigBase.h"
#include "game/quests/boss/MissionList.h"
#include "game/quests/boss/MissionManager.h"
#include "game/quests/boss/MissionManagerVariables.h"
#include "game/quests/boss/SimpleReward.h"
#include "game/quests/boss/TriggerPoint.h"
#include "game/quests/boss/ai/AIGraph.h"
#include "game/quests/boss/ai/Action.h"
#include "game/quests/boss/ai/Decision.h"
#include "game/quests/boss/ai/EnemyStats.h"
#include "game/quests/boss/ai/PlayerTransformTracker.h"
#include "game/quests/boss/ai/State.h"
#include "game/quests/boss/ai/StateController.h"
#include "game/quests/boss/attacks/BossShooting.h"
#include "game/quests/boss/attacks/LaserRingShot.h"
#include "game/quests/boss/attacks/RocketShot.h"
#include "game/quests/boss/attacks/Smash.h"
#include "game/quests/boss/attacks/SmashShot.h"
#include "game/quests/boss/body/BossAnimationController.h"
#include "game/quests/boss/body/BossHitEntity.h"
#include "game/quests/boss/body/BossManager.h"
#include "game/quests/boss/body/BossMovment.h"
#include "game/quests/boss/body/HitEntityConfig.h"
#include "game/quests/boss/views/BossView.h"
#include "game/quests/boss/views/DefeatMissionView.h"
#include "game/quests/boss/views/MissionViewController.h"
#include "game/quests/boss/views/RewardView.h"
#include "game/quests/boss/views/StartMissionView.h"
#include "game/ui/hud/DangerIndicator.h"
#include "game/ui/minimap/MarkForMiniMap.h"
#include "packages/markers/Marker.h"

namespace Content {

using namespace Engine;
using namespace Game::Mission;
using namespace Game::Mission::Boss;
using Game::Events::GameEvent;
namespace At = Ui::At;

namespace {

// Used both to register the scene and to name it in the mission, so the two cannot drift apart.
constexpr const char* ArenaScene = "ForemanYard";
constexpr float ArenaSize = 60;  ///< Metres across the floor.
constexpr float WallHeight = 5;  ///< Metres.
constexpr float BossHealth = 1500;
// Sets the reach of the shockwave, the size of its ring and, less one metre, the distance at which
// the boss stops chasing and slams.
constexpr float SlamRange = 6;    ///< Metres.
constexpr float StartRadius = 2;  ///< Metres.

// The floor, the boss, the hero's arrival and the level points are all placed from here, so moving
// the lot moves the whole fight.
Vec3 ArenaCentre() {
    return Places::SideLot(2);
}

/// The floor, the walls and the crates.
std::vector<PaintedBox> YardSolids() {
    // Sunk by half its thickness, so that the top of the floor is at height 0. Positions in this
    // list are relative to the arena's centre.
    std::vector<PaintedBox> solids{{Palette::Concrete, Layer::Terrain, Vec3::Down * 0.5f, {ArenaSize, 1, ArenaSize}}};
    for (const float side : {-1.0f, 1.0f}) {
        // With a floor of 60 this gives 30.5 either way, so a wall one metre thick has its inner
        // face right on the floor's edge at 30.
        const float edge = side * (ArenaSize + 1) / 2;
        // Two metres longer than the floor, to close the corners; the other pair of walls fits in
        // between.
        solids.push_back({Palette::Brick, Layer::Building, {edge, WallHeight / 2, 0}, {1, WallHeight, ArenaSize + 2}});
        solids.push_back({Palette::Brick, Layer::Building, {0, WallHeight / 2, edge}, {ArenaSize, WallHeight, 1}});
    }
    // Crates are 2 high, so a centre at height 1 stands them on the floor.
    for (const Vec3 crate : {Vec3(-14, 1, -8), Vec3(15, 1, 9), Vec3(-9, 1, 16)})
        solids.push_back({Palette::Brown, Layer::Furniture, crate, {3, 2, 3}});
    return solids;
}

/// Made once, for the yard is built again each time a fight takes him there.
Ref<Mesh> YardMesh() {
    static const auto mesh = [] {
        MeshBuilder yard;
        // The layers in the list matter only to the colliders; the mesh takes just paint, place
        // and size.
        for (const PaintedBox& solid : YardSolids()) yard.Paint(solid.Paint).Box(solid.Centre, solid.Size);
        return yard.Build("Foreman's yard");
    }();
    return mesh;
}

// Colliders and mesh come from the same list of boxes, so what he sees is also what stops him.
// Everything hangs under one object set at the arena's centre.
void BuildArenaScene() {
    const auto arena = SceneObject::Create("Foreman's yard");
    arena->SetPosition(ArenaCentre());
    AddSolidBoxes(arena, YardSolids());
    AddScenery(arena, "Yard", YardMesh(), {}, {Materials::Matte()});

    arena->AddComponent<NavSurface>([&](NavSurface& surface) {
        // The floor is given in world coordinates, unlike the boxes, which are relative to the
        // arena.
        surface.Plan.AddFloor(ArenaCentre(), ArenaSize, ArenaSize);
        // The solids have to be in place by now, since they are looked up under the arena. Terrain
        // is left out, or the floor itself would count as an obstacle.
        surface.Plan.AddBlockersUnder(*arena, LayerMask::Of({Layer::Building, Layer::Furniture}));
    });
}

Ref<AudioClip> Thump() {
    return SoundClip(Sound::Explosion);
}

// Makes a template with a single shot component and returns the component, leaving its damage,
// lifetime and looks to the caller.
template <class Shot>
Ref<Shot> ShotTemplate(const std::string& name) {
    return SceneObject::CreateTemplate(name)->AddComponent<Shot>();
}

// Made on the first call and shared from then on, as are the other shots below.
Ref<SmashShot> Shockwave() {
    static const auto shot = [] {
        const auto made = ShotTemplate<SmashShot>("Shockwave");
        made->m_Damage = 30;
        made->m_ExplosionRadius = SlamRange;
        made->m_MaxLifeTime = 0.6f;
        // The ring has the same radius as the blast, so it shows truly how far the slam reaches.
        ShowRing(made->Object(), {SlamRange, 0.3f, SlamRange});
        return made;
    }();
    return shot;
}

Ref<RocketShot> Rocket() {
    static const auto shot = [] {
        const auto made = ShotTemplate<RocketShot>("Boss rocket");
        made->m_Damage = 20;
        made->m_FlySpeed = 18;
        made->m_ExplosionRadius = 3;
        made->m_MaxLifeTime = 6;
        // Lifts the rocket into an arc: 0 at launch, 3 at the halfway point and 0 again at the
        // end, so it still comes down on its target. The sideways offsets stay at 0.
        made->m_Yoffset = Curve::Eased({{0, 0}, {0.5f, 3}, {1, 0}});
        made->m_Xoffset = made->m_Zoffset = Curve::Constant(0);
        MeshBuilder body;
        body.Paint(Palette::Red).Cylinder({0, 0, -0.4f}, {0, 0, 0.4f}, 0.15f);
        made->m_Model = AddMesh(made->Object(), "Rocket", body.Build("Boss rocket"))->Object();
        made->m_Explotion = made->Object().AddChild("Blast");
        // As wide as the explosion radius of 3 set above; change the two together.
        ShowRing(made->m_Explotion, {3, 1, 3});
        // Kept off so that the blast does not show while the rocket is flying.
        made->m_Explotion->SetActive(false);
        return made;
    }();
    return shot;
}

Ref<LaserRingShot> Volley() {
    static const auto shot = [] {
        const auto made = ShotTemplate<LaserRingShot>("Rocket volley");
        made->countShot = 4;
        made->m_MaxLifeTime = 4;
        // The same template as the single throw, so a change to the rocket's damage or speed
        // alters both attacks.
        made->m_ShotPrefab = Rocket();
        return made;
    }();
    return shot;
}

/// An attack: a clip, a sound, and what it releases at the clip's "Action".
Ref<Smash> AddAttack(Ref<SceneObject> boss, const std::string& clip, float moment, Ref<ShotWeapon> shot, float reload,
                     Vec3 from) {
    const auto weapon = boss->AddChild(clip)->AddComponent<Smash>();
    // The moment says where in the clip the "Action" falls, and so when the shot leaves.
    weapon->weaponAnimationClip = People::BossAction(clip, moment);
    weapon->weaponShotClip = Thump();
    weapon->reloadTime = reload;
    // A child of the boss rather than of the weapon, so the offset is measured from his feet and
    // turns with him.
    weapon->m_ShotPosition = boss->AddChild(clip + " point", from);
    weapon->m_ShotPrefab = shot;
    return weapon;
}

/// Walks up to the hero and, within reach, slams the ground, throws a rocket and fires a volley, then starts over.
Ref<AI::AIGraph> ForemanMind(Ref<SelectPlayerTransformDecision> findHero) {
    using AI::State;
    const auto graph = MakeAsset<AI::AIGraph>("Foreman's mind");
    // Makes a new decision on each call, so the states do not share one waiting time.
    const auto after = [](float seconds) {
        const auto decision = MakeAsset<TimeOverStateDesition>();
        decision->time = seconds;
        return decision;
    };
    // The number is a place in the boss's weapons list: 0 slams, 1 throws and 2 fires the volley.
    // Reordering that list changes what these states do.
    const auto attack = [](int weapon) {
        const auto action = MakeAsset<AttackAction>();
        action->indexWeapon = weapon;
        // He stands still and faces the hero for the length of an attack.
        action->stopMove = action->rotateToTarget = true;
        return action;
    };
    const auto near = MakeAsset<RangeDecision>();
    // Five metres, one less than the shockwave's reach. A hero who has just come within range must
    // therefore back off by more than a metre to escape the slam.
    near->range = SlamRange - 1;

    const auto look = graph->m_StartState = graph->AddNode<State>("Look for the hero");
    const auto chase = graph->AddNode<State>("Chase");
    const auto slam = graph->AddNode<State>("Slam");
    const auto rocket = graph->AddNode<State>("Rocket");
    const auto volley = graph->AddNode<State>("Volley");
    // Uses the decision that the hero's tracker also holds, so the chase begins once the hero is
    // known.
    look->transitions = {{.decision = findHero, .trueState = chase}};
    chase->actions = {MakeAsset<ChaseAction>()};
    chase->transitions = {{.decision = near, .trueState = slam}};
    slam->actions = {attack(0)};
    // Only the clock is asked from here on, not the distance: the rocket and the volley follow
    // even if the hero has run out of reach.
    slam->transitions = {{.decision = after(2.2f), .trueState = rocket}};
    rocket->actions = {attack(1)};
    rocket->transitions = {{.decision = after(2.2f), .trueState = volley}};
    volley->actions = {attack(2)};
    // Goes back to the chase and not to the search, as the target is already known. One round of
    // attacks takes 2.2 + 2.2 + 3.5 = 7.9 seconds, plus the time spent walking up.
    volley->transitions = {{.decision = after(3.5f), .trueState = chase}};
    return graph;
}

People::Looks ForemanLooks() {
    return {.Name = "Foreman",
            .Build = People::Physique::Muscular,
            .Size = 1.6f,
            .Skin = Palette::SkinTones[2],
            .Haircut = People::Hair::Bald,
            .Whiskers = People::Beard::Full,
            .OnHead = People::Hat::HardHat,
            .HatColor = Palette::Yellow,
            .Above = People::Top::Overalls,
            .TopColor = Palette::Orange,
            .Trim = Palette::Charcoal,
            .Below = People::Bottom::Boots,
            .BottomColor = Palette::Orange,
            .Shoes = Palette::Charcoal};
}

// Assembles the boss as a template, once. The parts are added in order of need: the animation
// controller first, then health, legs and hands, and last the mind, which refers to the other
// three.
Ref<BossManager> Foreman(Ref<SelectPlayerTransformDecision> findHero) {
    static const auto boss = [findHero] {
        const People::Looks looks = ForemanLooks();
        const auto root = SceneObject::CreateTemplate("Foreman");
        root->SetLayer(Layer::Character);
        const auto manager = root->AddComponent<BossManager>();
        People::BuildPerson(root->AddChild("Model"), looks);
        const auto animator = People::AddHumanAnimator(root, People::BossGraph());
        // The navigation agent moves him, so movement stored in the clips must not push him as
        // well.
        animator->ApplyRootMotion = false;
        const auto body = root->AddComponent<BossAnimationController>();
        body->m_MainAnimator = animator;

        const auto health = manager->m_HitEntity = root->AddComponent<BossHitEntity>();
        health->_id = "Foreman";
        health->Faction = Game::Factions::Faction::Gang;
        health->ExperienceForAKill = 500;
        health->MainCollider = root->AddComponent<CapsuleCollider>();
        const auto capsule = health->MainCollider.As<CapsuleCollider>();
        // The capsule grows with the figure. At a size of 1.6 it has a radius of 0.8, a height of
        // 2.88 and its centre at 1.44, which is half the height and puts its foot on the ground.
        capsule->SetRadius(0.5f * looks.Size);
        capsule->SetHeight(1.8f * looks.Size);
        capsule->SetCenter(Vec3::Up * 0.9f * looks.Size);
        // Kinematic, so that collisions and gravity do not move him against his navigation agent.
        root->AddComponent<RigidBody>()->SetKinematic(true);
        health->m_DieEvent.Bind([body] { body->SetDie(true); });
        manager->m_HitEntityConfig = MakeAsset<HitEntityConfig>("Foreman's health");
        manager->m_HitEntityConfig->m_BaseHp = BossHealth;

        const auto legs = root->AddComponent<BossMovment>();
        legs->m_BossAnimationController = body;
        legs->m_NavMeshAgent = root->AddComponent<NavAgent>();
        legs->m_NavMeshAgent->Speed = 2.5f;
        // Shorter than the range at which he starts to slam, so the agent does not halt before the
        // chase can end.
        legs->m_NavMeshAgent->StoppingDistance = 1.5f;
        // Switched off in the template, so a fresh copy does not steer until something turns its
        // agent on.
        legs->m_NavMeshAgent->SetEnabled(false);

        const auto hands = manager->m_Shooting = root->AddComponent<BossShooting>();
        hands->m_AnimationController = body;
        hands->manager = manager;
        hands->m_ShootingAudio = AddWorldSound(root, 1);
        // The order is what the attack states count on: slam, throw, volley. Each entry names its
        // clip, the moment of release, the shot, the reload time and the point it leaves from.
        hands->weapons = {AddAttack(root, "Smash", 0.62f, Shockwave(), 1, Vec3::Forward * 1.5f),
                          AddAttack(root, "Throw", 0.5f, Rocket(), 1, {0.6f, 2.6f, 0.8f}),
                          AddAttack(root, "Flex", 1, Volley(), 4, Vec3::Up * 3)};

        const auto mind = manager->m_StateController = root->AddComponent<StateController>();
        mind->m_AiGragh = ForemanMind(findHero);
        // A little below the top of his capsule, which is 2.88 metres high.
        mind->eyes = root->AddChild("Eyes", Vec3::Up * 2.7f);
        mind->m_EnemyStats = MakeAsset<EnemyStats>("Foreman's stats");
        mind->m_HitEntity = health;
        mind->m_Movment = legs;
        mind->m_Shooting = hands;
        return manager;
    }();
    return boss;
}

// The title serves as the asset's name and as the text on show. It is written by hand apart from
// the amount, so "$5.000" and 5000 have to be changed together.
Ref<SimpleReward> Reward(const std::string& title, Game::Character::PlayerInfoType kind, int amount, Ui::Icon icon) {
    const auto reward = MakeAsset<SimpleReward>(title);
    reward->title = title;
    reward->rewardType = kind;
    reward->amount = amount;
    reward->icon = Ui::IconSprite(icon);
    return reward;
}

Ref<MissionList> Fights(Ref<SelectPlayerTransformDecision> findHero) {
    using Game::Character::PlayerInfoType;
    const auto list = MakeAsset<MissionList>("Boss fights");
    const auto fight = MakeAsset<SimpleMission>("The Foreman");
    fight->missionId = "boss_foreman";
    fight->title = "The Foreman";
    fight->definition = "He runs the scrap trade with his fists and a crate of rockets. Stop him.";
    fight->objective = "Defeat the Foreman";
    fight->icon = Ui::IconSprite(Ui::Icon::Skull);
    fight->sceneName = ArenaScene;
    const Vec3 start = Places::EastSquare() + Vec3(12, 0, 0);
    fight->startPosition = {start, Quat::Identity};
    // Six metres from the start point, outside its radius of 2, so that coming back does not set
    // off the fight again.
    fight->exitPosition = {start + Vec3(-6, 0, 0), Quat::FromYaw(-90)};
    fight->teleportPosition = {ArenaCentre() + Vec3(0, 0, -20), Quat::Identity};
    // The hero arrives at z -20 and the boss stands at z 12, turned round to face him. The 32
    // metres between them are far beyond slamming range, so the fight opens with a chase.
    fight->bossSpawnPosition = {ArenaCentre() + Vec3(0, 0, 12), Quat::FromYaw(180)};
    // The corners of a square 36 metres wide, inside the walls at 30 metres and clear of the
    // crates.
    fight->m_LevelPoints = {{ArenaCentre() + Vec3(-18, 0, -18)},
                            {ArenaCentre() + Vec3(18, 0, -18)},
                            {ArenaCentre() + Vec3(18, 0, 18)},
                            {ArenaCentre() + Vec3(-18, 0, 18)}};
    // The mission gets the template, not a boss who is already standing in the arena.
    fight->bossObject = Foreman(findHero);
    fight->m_RewardList = {Reward("$5.000", PlayerInfoType::Money, 5000, Ui::Icon::Cash),
                           Reward("25 gems", PlayerInfoType::Gems, 25, Ui::Icon::Gem),
                           Reward("1.000 XP", PlayerInfoType::Experience, 1000, Ui::Icon::Star)};
    list->m_Details = {fight};
    return list;
}

// Builds the part that the start and defeat windows have in common and stores each widget in the
// window. The texts are left empty, because they depend on the mission and are not known yet.
void Describe(Ui::Parent body, Game::Mission::UI::MissionWindow& window) {
    window.m_Icon = Ui::Picture(body, Ui::Icon::Skull, 120).Place(At::TopLeft, {30, -10});
    window.m_TitleLabel = Ui::Label(body, "", Ui::Type::Title).Place(At::Top, {70, -20}, {560, 60});
    window.m_DefinitionLabel = Ui::Paragraph(body, "").Place(At::Top, {70, -90}, {560, 100});
    window.m_ObjectiveLabel =
        Ui::Label(body, "", {30, true, Ui::Palette::Accent}).Place(At::Top, {70, -200}, {560, 50});
}

// A template for a single reward, made once; the view controller gets it to fill the row in the
// start window.
Ref<Game::Mission::UI::RewardView> RewardTile() {
    static const auto tile = [] {
        const auto frame = Ui::Frame(SceneObject::CreateTemplate("Boss reward")).Size(200, 150);
        Ui::Plate(frame, Ui::Palette::Well);
        const auto view = frame.Add<Game::Mission::UI::RewardView>();
        view->m_Icon = Ui::Picture(frame, Ui::Icon::Cash, 72).Place(At::Top, {0, -12});
        view->m_Label = Ui::Label(frame, "", Ui::Type::Strong).Place(At::Bottom, {0, 12}, {190, 44});
        return view;
    }();
    return tile;
}

// The child is named after the event's asset, so events need their names before this is called.
// Each call adds a listener of its own, which lets one event have several, as the mission's start
// does. The caller binds the response.
Ref<Game::Events::GameEventListener> Listen(SceneObject& holder, Ref<GameEvent> event) {
    const auto listener = holder.AddChild(event->AssetName())->AddComponent<Game::Events::GameEventListener>();
    listener->Event = event;
    return listener;
}

void AddViews(CityStage& stage, Ref<MissionManager> manager) {
    using namespace Game::Mission::UI;
    const auto views = manager->Object().AddComponent<MissionViewController>();
    // The manager's variables, mission list and events are read here, so they must be set before
    // AddViews is called.
    views->m_Manager = manager->m_Variables;
    views->m_MissionList = manager->m_MissionsConfigs;

    const Ui::DialogFrame start = Ui::Dialog(stage.Dialogs, "BOSS FIGHT", {960, 700});
    // With no close button the only ways out are the two answers, and the controller hears about
    // both.
    start.Close.Hidden();
    views->m_StartMissionView = start.Root.Add<StartMissionView>();
    Describe(start.Body, *views->m_StartMissionView);
    views->m_StartMissionView->m_RewardHolder = Ui::Row(start.Body, 16).Aligned(At::Centre).Bottom(160);
    Ui::WithKey(Ui::Button(start.Buttons, "Fight"), Key::Enter).OnClick(views, &MissionViewController::Confirm);
    Ui::Button(start.Buttons, "Not now", Ui::Palette::Neutral).OnClick(views, &MissionViewController::Reject);
    // Switched off only after everything in it is built and connected. The defeat window is
    // treated the same way.
    start.Root->Object().SetActive(false);
    views->m_RewardViewObject = RewardTile();

    const Ui::DialogFrame defeat = Ui::Dialog(stage.Dialogs, "YOU LOST", {960, 620});
    defeat.Close.Hidden();
    views->m_DefeatMissionView = defeat.Root.Add<DefeatMissionView>();
    Describe(defeat.Body, *views->m_DefeatMissionView);
    Ui::Button(defeat.Buttons, "Try again").OnClick(views, &MissionViewController::ConfirmRestartMission);
    Ui::Button(defeat.Buttons, "Leave", Ui::Palette::Neutral)
        .OnClick(views, &MissionViewController::RejectRestartMission);
    defeat.Root->Object().SetActive(false);

    // A black sheet over the whole screen, handed to the controller as its waiting panel.
    const auto wait = Ui::Backdrop(stage.Dialogs, Color::Black).Named("Arena loading").Hidden();
    Ui::HudLabel(wait, "Into the yard...", Ui::Type::Title).Stretch();
    views->m_WaitPanel = wait->Object();
    const auto won = Ui::Group(stage.Banners, "Boss beaten").Size(520, 90).Hidden();
    Ui::Plate(won, Ui::Palette::Good.WithAlpha(0.85f));
    Ui::HudLabel(won, "BOSS DEFEATED", Ui::Type::Title).Stretch();
    views->m_CompletePanel = won->Object();

    const auto bar = Ui::Plate(stage.Banners, Ui::Palette::Glass).Named("Boss health").Size(520, 90).Hidden();
    const auto health = views->m_BossHpBar = bar.Add<BossView>();
    // The contents sit in a group of their own, so that they can shake while the plate behind them
    // stays still.
    health->m_Holder = Ui::Group(bar, "Shaking");
    health->m_Icon = Ui::Picture(health->m_Holder, Ui::Icon::Skull, 56).Place(At::Left, {14, 0});
    health->m_Label = Ui::Label(health->m_Holder, "", Ui::Type::Strong).Place(At::Top, {30, -6}, {400, 36});
    health->m_Slider = Ui::Slider(health->m_Holder).Place(At::Bottom, {30, 10}, {420, 30});
    // The slider only displays health, so it takes no input and its handle is hidden.
    health->m_Slider->Interactable = false;
    health->m_Slider->Handle->Object().SetActive(false);
    health->m_ShakePower = 6;
    health->m_ShakeSpeed = 4;
    // Both curves begin and end at 0, so a shake leaves the bar where it was. Sideways it swings
    // to 1 at a quarter and to -1 at three quarters; halfway it is back at 0, just when the upward
    // curve peaks at 1.
    health->m_OffsetX = Curve::Linear({{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}});
    health->m_OffsetY = Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});

    Listen(views->Object(), manager->OnMissionSelected)
        ->Response.Bind(views, &MissionViewController::MissionSelectedHandler);
    Listen(views->Object(), manager->OnMissionStarted)
        ->Response.Bind(views, &MissionViewController::MissionStartHandler);
    Listen(views->Object(), manager->OnMissionDefeate)
        ->Response.Bind(views, &MissionViewController::MissionDefeatHandler);
    Listen(views->Object(), manager->OnMissionComplete)
        ->Response.Bind(views, &MissionViewController::MissionCompleteHandler);
    Listen(views->Object(), manager->OnMissionEnded)->Response.Bind(views, &MissionViewController::MissionEndHandler);

    // The screen's edges beat red from the first round until the fight is won, lost or left.
    using Game::UI::DangerIndicator;
    Listen(views->Object(), manager->OnMissionStarted)->Response.Bind([] {
        // Looked up when the event fires rather than kept from setup, and skipped if there is no
        // indicator at that time.
        if (const auto danger = DangerIndicator::Instance()) danger->Activate();
    });
    for (const auto& over : {manager->OnMissionComplete, manager->OnMissionDefeate, manager->OnMissionEnded})
        Listen(views->Object(), over)->Response.Bind([] {
            if (const auto danger = DangerIndicator::Instance()) danger->Deactivate();
        });
}

// The template for the spot where a fight is offered. Its goal radius must stay smaller than the
// distance to the mission's exit position.
Ref<TriggerPoint> StartPoint() {
    static const auto point = [] {
        const auto object = SceneObject::CreateTemplate("Boss fight start");
        MakeGoal(object, StartRadius);
        // Uses the shared settings for a marker that shows on the minimap only.
        object->AddChild("Marker", Vec3::Up * 2.5f)->AddComponent<Markers::Marker>()->Settings =
            Content::Globals()->navigatorMiniMapOnly;
        return object->AddComponent<TriggerPoint>();
    }();
    return point;
}

Ref<Game::MiniMap::MarkForMiniMap> MapMark() {
    static const auto mark = [] {
        const auto made = SceneObject::CreateTemplate("Boss fight mark")->AddComponent<Game::MiniMap::MarkForMiniMap>();
        made->IconImage = Ui::BadgeSprite(Ui::Icon::Skull, Ui::Palette::Danger);
        made->Color = Ui::Palette::Danger;
        return made;
    }();
    return mark;
}

}  // namespace

// Only registers the builder; the arena itself is put up when the scene is loaded. This has to
// happen before a fight tries to load it by name.
void InstallBossFights() {
    Scenes::Register(ArenaScene, BuildArenaScene);
}

void AddBossFights(CityStage& stage) {
    const auto findHero = MakeAsset<SelectPlayerTransformDecision>("Find the hero");
    // The tracker on the hero and the boss's mind get the same asset. With two separate ones the
    // boss would never learn whom to chase.
    stage.Hero->AddComponent<PlayerTransformTracker>()->m_PlayerTransformDecision = findHero;

    const auto manager = stage.AddManager<MissionManager>("Boss fights");
    // Goes through the addresses of the members, because assigning to copies would leave the
    // manager's own channels empty.
    for (auto* channel : {&manager->OnMissionSelected, &manager->OnMissionComplete, &manager->OnMissionDefeate,
                          &manager->OnMissionStarted, &manager->OnMissionEnded})
        *channel = MakeAsset<GameEvent>();
    // The names are needed before AddViews, which names its listeners after them.
    manager->OnMissionSelected->SetAssetName("Boss fight offered");
    manager->OnMissionComplete->SetAssetName("Boss fight won");
    manager->OnMissionDefeate->SetAssetName("Boss fight lost");
    manager->OnMissionStarted->SetAssetName("Boss fight begun");
    manager->OnMissionEnded->SetAssetName("Boss fight over");
    manager->m_MarkObject = MapMark();
    manager->m_TriggerPointObject = StartPoint();
    manager->m_TriggerHolder = manager->Object().AddChild("Start points");
    manager->m_MarkHolder = manager->Object().AddChild("Map marks");
    manager->m_MissionsConfigs = Fights(findHero);
    manager->m_Variables = MakeAsset<MissionManagerVariables>("Boss fight state");
    manager->m_PlayerPosition = stage.Hero;
    manager->m_TeleportPlatform = manager->Object().AddChild("Teleport platform");
    ShowRing(manager->m_TeleportPlatform, {1.5f, 0.5f, 1.5f});
    // Hidden until it is needed, like the windows.
    manager->m_TeleportPlatform->SetActive(false);
    // Comes after all the manager's fields are set, since the views read its variables, missions
    // and channels straight away.
    AddViews(stage, manager);

    // The manager for the hero's death must already be under the stage's managers, as the result
    // is used at once. This is how his death reaches the mission, which is not told of it by the
    // boss.
    stage.Managers->GetComponentInChildren<Game::Character::CharacterController::PlayerDieManager>()
        ->PlayerDiedEvent.Bind([manager] { manager->UserDieHadler(); });
}

}  // namespace Content
