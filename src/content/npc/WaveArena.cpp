/*
 * Builds the walled lot, the waves that are fought in it and the quests that lead there.
 * AddWaveArena puts the scenery under one lot object and only then plans the navigation from it;
 * after that the manager gets its waves and the quest hub its two quests. A quest names its wave
 * by number, which is the wave's place in the manager's list. The builders work in the lot's own
 * space, while the public functions at the end give positions in the world.
 */
#include "content/npc/WaveArena.h"

#include <array>
#include <string>
#include <utility>

#include "content/city/Places.h"
#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/npc/Fighters.h"
#include "content/places/Metro.h"
#include "content/quests/MissionScenery.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/core/Layers.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/waves/Area.h"
#include "game/npc/waves/BeatingWaveState.h"
#include "game/npc/waves/Borders.h"
#include "game/npc/waves/QuestToWaveAdapter.h"
#include "game/npc/waves/Wave.h"
#include "game/npc/waves/WaveManager.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/sensors/CharacterSensor.h"
#include "game/quests/authoring/BeatingWavesTaskNode.h"
#include "game/quests/authoring/QwestMaker.h"
#include "game/quests/authoring/QwestNode.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/QwestStart.h"

namespace Content {

using namespace Engine;
using namespace Game::NPCsWave;
using Game::Character::CharacterSensor;
using Game::Character::PlayerInteractionsManager;
using Game::GlobalComponent::Qwest::GameEventManager;
using Game::GlobalComponent::Qwest::QwestMaker;
using Game::GlobalComponent::Qwest::QwestNode;
using Game::GlobalComponent::Qwest::QwestStart;
using Managers::QuestsManager::QwestMaker::BeatingWavesTaskNode;

namespace {

constexpr int MembersPerTide = 3;  ///< Every wave has as many, since the manager sizes its slots once.
// In metres.
constexpr float Yard = 50;   ///< Across the walled part.
// With a yard of 50 m this leaves a strip of 20 m outside each wall, which is room to stray in
// before the outer wall.
constexpr float Apron = 90;  ///< Across the floor, which runs on past the gates.
constexpr float WallHeight = 1.4f;
constexpr float GateWidth = 6;
constexpr int StrayDistance = 12;
constexpr float RingRadius = 2;
constexpr Vec3 StartSpot{-8, 0, -12};
constexpr Vec3 WayBackSpot{19, 0, 19};

/// While no wave is on, a ring in the lot takes the hero back to where he was offered one.
class WayBack : public Component {
public:
    // It has to be an object below this one. If this object were switched off instead,
    // WhenDisabled would drop the listener and nothing would bring the ring back when the wave
    // ends.
    Ref<SceneObject> Ring;

    void WhenEnabled() override {
        WaveManager::OnBeatingWaveStateChanged.Add(this, [this](BeatingWaveState state, float /*time*/) {
            Ring->SetActive(state != BeatingWaveState::Process);
        });
    }
    // The event is static and so outlives this object. The listener holds a bare this, and must be
    // gone before the object is.
    void WhenDisabled() override { WaveManager::OnBeatingWaveStateChanged.RemoveAll(this); }
};

/// The ring's trigger.
class WayBackRing : public Component {
public:
    Vec3 Destination;

    void WhenTriggerEnters(Ref<Collider> other) override {
        // The sensor marks out the player's character; other colliders that enter are ignored.
        if (other->GetComponent<CharacterSensor>())
            PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(Destination, Quat::FromYaw(180));
    }
};

/// The floor, the walls with their two gates, and crates to hide behind, all in the lot's space.
void BuildLot(Ref<SceneObject> lot) {
    MeshBuilder ground;
    // The slab is 1 m thick and centred half a metre down, which puts its upper face at height 0,
    // where the walls and crates stand.
    ground.Paint(Palette::Concrete).Box(Vec3::Down * 0.5f, {Apron, 1, Apron});
    // The painted line lies 2 cm above the floor, so that the two surfaces don't flicker through
    // each other.
    ground.Paint(Palette::Yellow).Panel({0, 0.02f, 0}, {Yard - 2, 0.3f}, Vec3::Up);
    AddSolidBox(lot, "Floor", Layer::Terrain, Vec3::Down * 0.5f, {Apron, 1, Apron});
    AddScenery(lot, "Ground", ground.Build("Wave lot floor"))->Shadows = ShadowCasting::Off;

    MeshBuilder walls;
    // Each call adds the same box to the shared mesh and as a collider, so what is seen and what
    // is bumped into can't drift apart. The layer matters too, since the navigation picks its
    // blockers by layer.
    const auto wall = [&](Color color, int layer, Vec3 centre, Vec3 size) {
        walls.Paint(color).Box(centre, size);
        AddSolidBox(lot, "Wall", layer, centre, size);
    };
    const float half = Yard / 2;
    // What the gate leaves of the wall, halved: (50 - 6) / 2 = 22 m on either side of it.
    const float piece = (Yard - GateWidth) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        const float y = WallHeight / 2;
        wall(Palette::Brick, Layer::Building, {side * half, y, 0}, {0.5f, WallHeight, Yard});
        for (const float end : {-1.0f, 1.0f}) {
            // The centre is (6 + 22) / 2 = 14 m from the middle, so a piece runs from 3 m to 25 m.
            // That leaves the gate's 6 m open and meets the side wall at the corner.
            wall(Palette::Brick, Layer::Building, {end * (GateWidth + piece) / 2, y, side * half},
                 {piece, WallHeight, 0.5f});
        }
        // The floor's edge has a higher wall, so that nobody walks off it.
        wall(Palette::Slate, Layer::Building, {side * Apron / 2, 1.5f, 0}, {0.5f, 3, Apron});
        wall(Palette::Slate, Layer::Building, {0, 1.5f, side * Apron / 2}, {Apron, 3, 0.5f});
    }
    // The way from the start to the ring in the corner stays clear.
    constexpr std::array<std::pair<Vec3, Vec3>, 5> Crates{{{{2, 0, 10}, {2.4f, 1.6f, 2.4f}},
                                                           {{-10, 0, 6}, {4, 1.2f, 1.4f}},
                                                           {{12, 0, -8}, {1.6f, 2, 5}},
                                                           {{-4, 0, 14}, {3, 1.6f, 1.6f}},
                                                           {{-16, 0, -4}, {1.6f, 1.6f, 3}}}};
    // The table gives the point on the floor below each crate, while a box is placed by its
    // centre. A crate 1.6 m high is therefore raised by 0.8 m.
    for (const auto& [base, size] : Crates) wall(Palette::Wood, Layer::Furniture, base + Vec3::Up * (size.y / 2), size);
    AddScenery(lot, "Walls", walls.Build("Wave lot walls"));
}

/// Striped tape across the gates while a wave is on, and the zone that the hero must not leave for long. He can step
/// out under the tape, but then the quest counts down, and straying further fails it.
void AddBarriers(Ref<SceneObject> lot) {
    const auto borders = lot->AddChild("Barriers")->AddComponent<Borders>();
    MeshBuilder bar;
    for (int stripe = 0; stripe < 6; ++stripe) {
        // Six stripes fill the gate exactly. Each is 1 m wide, the first centred at 0.5 - 3 = -2.5
        // m and the last at 5.5 - 3 = 2.5 m.
        const float x = (static_cast<float>(stripe) + 0.5f) * GateWidth / 6 - GateWidth / 2;
        bar.Paint(stripe % 2 == 0 ? Palette::Red : Palette::White).Box({x, 1, 0}, {GateWidth / 6, 0.3f, 0.3f});
    }
    bar.Paint(Palette::Steel).Box({0, 0.5f, 0}, {0.2f, 1, 0.2f});
    // One mesh serves both gates. It is only drawn: no collider is added for it here, which is why
    // the hero can get past.
    const auto barMesh = bar.Build("Gate bar");
    for (const float side : {-1.0f, 1.0f}) {
        const auto gate = borders->Object().AddChild("Gate bar", {0, 0, side * Yard / 2});
        AddMesh(gate, "Bar", barMesh);
    }
    // The zone is as wide as the yard and is raised by half its height, so it reaches from the
    // floor up to 4 m. It hangs below the Borders object, as the bars do.
    AddTriggerBox(borders->Object(), "Zone", Layer::Zone, Vec3::Up * 2, {Yard, 4, Yard})->Object().AddComponent<Area>();
}

void AddWayBack(Ref<SceneObject> lot) {
    const auto way = lot->AddChild("Way back", WayBackSpot)->AddComponent<WayBack>();
    way->Ring = way->Object().AddChild("Ring");
    MakeGoal(way->Ring, RingRadius);
    // This is 6 m from the middle of the offer's ring, which has a radius of 2 m, so the hero
    // arrives 4 m outside it and doesn't set off the offer by arriving.
    way->Ring->AddComponent<WayBackRing>()->Destination = WaveOffer() + Vec3::Back * (RingRadius + 4);
}

Ref<Game::NPCsWave::Wave> MakeWave(Ref<SceneObject> parent, int tides, std::vector<WaveReward> rewards) {
    const auto& gang = Fighters(Game::Factions::Faction::Gang);
    // The number in the name is the count of children so far. Each call adds two, the wave and its
    // start, so the names run two apart and are not the numbers that quests use.
    const auto wave =
        parent->AddChild("Wave " + std::to_string(parent->ChildCount()))->AddComponent<Game::NPCsWave::Wave>();
    wave->targetPosition = parent->AddChild("Wave start", WaveLot() + StartSpot);
    // The index wraps round, so a gang with fewer looks than a tide has members would repeat them.
    // With three looks each member is different.
    for (int member = 0; member < MembersPerTide; ++member)
        wave->npcs.push_back(gang.at(static_cast<std::size_t>(member) % gang.size())->StatusNpc);
    wave->tides = tides;
    wave->rewards = std::move(rewards);
    wave->maxDistance = StrayDistance;
    return wave;
}

WaveReward Pay(float seconds, int money, int experience) {
    // Designated initialisers must follow the order in which the fields are declared, so
    // experience stands before money here although the parameters come the other way round.
    return {seconds, {.ExperienceReward = experience, .MoneyReward = money}};
}

void AddWaveManager(CityStage& stage) {
    const auto manager = stage.AddManager<WaveManager>("Waves");
    // AddQuests refers to these by position, 0 and 1, so a new wave belongs at the end. Within a
    // wave the times rise while the pay falls: 800, 500, then 300 for the first.
    manager->waves = {MakeWave(manager->Object(), 2, {Pay(60, 800, 80), Pay(120, 500, 60), Pay(300, 300, 40)}),
                      MakeWave(manager->Object(), 3, {Pay(90, 1400, 120), Pay(180, 900, 90), Pay(420, 500, 60)})};
    // The first fade ends in the black that the second starts from, so the move to the lot is
    // hidden between them.
    manager->enterCutsceneManager = AddFade(manager->Object(), "Off to the lot", Color::Clear, Color::Black);
    manager->exitCutsceneManager = AddFade(manager->Object(), "At the lot", Color::Black, Color::Clear);
    const auto question = manager->Object().AddComponent<QuestToWaveAdapter>();
    question->displayText =
        "Gangs will come at you in waves in a walled lot. The quicker you beat them, the more you "
        "earn. Go?";
}

/// The ring on the market square, from which the quest hub takes the hero to the waves.
Ref<QwestStart> MakeOfferRing() {
    const auto root = SceneObject::CreateTemplate("Wave offer");
    MakeGoal(root, RingRadius);
    return root->AddComponent<QwestStart>();
}

Ref<QwestNode> AddQuest(Ref<SceneObject> parent, const std::string& name, const std::string& title, int wave,
                        bool repeatable) {
    const auto node = parent->AddChild(name)->AddComponent<QwestNode>();
    node->Object().SetPosition(WaveOffer());
    node->QwestTitle = title;
    node->RepeatableQuest = repeatable;
    const auto task = node->Object().AddChild("Hold out")->AddComponent<BeatingWavesTaskNode>();
    task->waveNumber = wave;
    task->TaskText = "Beat every gang that comes";
    return node;
}

/// The first wave is offered once; when it is won, the second takes its place for good.
void AddQuests() {
    // The hub must be in a scene already, as it is used straight away. Including inactive objects
    // finds it even while it is switched off.
    const auto hub = FindInScenes<GameEventManager>(Inactive::Include);
    // The ring is shared by the hub's quests, so one that was set earlier is kept.
    if (!hub->QwestStartPrefab) hub->QwestStartPrefab = MakeOfferRing();
    auto maker = hub->GetComponentInChildren<QwestMaker>(Inactive::Include);
    if (!maker) maker = hub->Object().AddChild("Quest book")->AddComponent<QwestMaker>();
    // The quests go under the book's first child, so there has to be one before Child(0) is asked
    // for. A book that already has children is left as it is.
    if (maker->Object().ChildCount() == 0) maker->Object().AddChild("Quests");
    const auto first = AddQuest(maker->Object().Child(0), "WaveLot", "Hold the lot", 0, false);
    // The second quest hangs below the first one's node rather than beside it, and this nesting is
    // what makes it the follow-up.
    AddQuest(first->Object(), "WaveLotAgain", "Hold the lot again", 1, true);
}

}  // namespace

Vec3 WaveLot() {
    return Places::SideLot(2);
}

Vec3 WaveOffer() {
    // The gang's corner is at -16 on both axes, so the offer stands diagonally across the square
    // from it, about 42 m away.
    return Places::MarketSquare() + Vec3(14, 0, 14);
}

Vec3 WaveStart() {
    // Adding the offset is enough because AddWaveArena gives the lot a position and no rotation.
    // If the lot were ever turned, this and WaveWayBack would no longer match what was built.
    return WaveLot() + StartSpot;
}

Vec3 WaveWayBack() {
    return WaveLot() + WayBackSpot;
}

void AddWaveArena(CityStage& stage) {
    const auto lot = stage.Scenery->AddChild("Wave lot", WaveLot());
    BuildLot(lot);
    AddBarriers(lot);
    AddWayBack(lot);
    // This comes after the building because the blockers are collected from what already stands
    // under the lot. The floor covers the whole apron, so paths can lead out through the gates,
    // and only walls and crates block them.
    lot->AddComponent<NavSurface>([&](NavSurface& surface) {
        surface.Plan.AddFloor(lot->Position(), Apron, Apron);
        surface.Plan.AddBlockersUnder(*lot, LayerMask::Of({Layer::Building, Layer::Furniture}));
    });
    AddWaveManager(stage);
    AddQuests();
}

}  // namespace Content
