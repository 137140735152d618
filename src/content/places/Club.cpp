/*
 * Builds the club's inside as a scene and sets up the two doors that lead to it from the street.
 * The inside and the front door share one LocationInfo, which carries the scene's name, the events
 * of entering and leaving, and the map of spots. FurnishClub makes the room, staff, navigation and
 * music, and both the inside and the dance floor's scene start from it; guests and arrival points
 * are left to the scene builders. Meshes, guest templates and the LocationInfo are made on first
 * use and kept in function statics, while the scene's objects are built afresh.
 */
#include "content/places/Club.h"

#include "content/city/Places.h"
#include "content/foundation/Globals.h"
#include "content/foundation/SoundSources.h"
#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/npc/Brains.h"
#include "content/npc/Characters.h"
#include "content/npc/ClubStaff.h"
#include "content/people/Cast.h"
#include "content/people/Clips.h"
#include "content/places/Club.h"
#include "content/sounds/Music.h"
#include "content/ui_kit/UiKit.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavSurface.h"
#include "game/city/interiors/InterestPointBackup.h"
#include "game/city/interiors/LocationInfo.h"
#include "game/city/interiors/LocationsManager.h"
#include "game/city/interiors/MapOfInterestPoints.h"
#include "game/city/interiors/StripClub.h"
#include "game/city/interiors/StripClubExterior.h"
#include "game/city/interiors/VisitorHumonoidController.h"
#include "game/city/locations/ClubPortal.h"
#include "game/city/locations/Kr_SimpleLocation.h"
#include "game/foundation/audio/BaseDinamicSoundController.h"
#include "game/foundation/channels/GameEvent.h"
#include "game/foundation/channels/GameEventListener.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/sensors/DummyNPCSensor.h"
#include "game/quests/boss/TriggerPoint.h"

namespace Content {

using namespace Engine;
using namespace Game::Locations;
using Game::Events::GameEvent;
using Game::Mission::TriggerPoint;

namespace {

// The scene is registered under this name and the LocationInfo asks for it by the same one, so
// both must go on using the constant.
constexpr const char* SceneName = "ClubInterior";
constexpr Vec3 Room{20, 6, 24};  ///< The door is in the south wall, and the stage against the north one.
constexpr Vec3 ExitSpot{0, 0, 0.6f - Room.z / 2};
constexpr float StageHeight = 0.8f;
constexpr std::array PoleXs{-4.0f, 0.0f, 4.0f};
// Also the middle of the stage, which is 5 deep and so runs from 7 to 12, right up to the north
// wall.
constexpr float PoleZ = 9.5f;
// The sofas along the east wall face the room across their low tables.
constexpr std::array SofaZs{-6.0f, -2.0f, 2.0f};
// The sofas are 1.2 deep, so from here their backs reach x 10, the face of the east wall.
constexpr float SofaFrontX = 8.8f;
constexpr float SofaHeight = 0.5f;
constexpr Vec3 HostessStart{-4, 0, -6};
constexpr Color WallColor = Color::Hex(0x3A2352);
/// The side door to the dance floor, this far to the right of the front door.
constexpr float SideDoorAlong = 7;

// One shared instance, made on the first call. The front door listens to the very events that the
// inside is given, so a second copy would leave the two sides unconnected.
Ref<LocationInfo> ClubInfo() {
    static const auto info = [] {
        const auto made = MakeAsset<LocationInfo>("Club");
        made->locationSceneName = SceneName;
        made->OnLocationEnter = MakeAsset<GameEvent>("Club entered");
        made->OnLocationExit = MakeAsset<GameEvent>("Club left");
        made->map = MakeAsset<MapOfInterestPoints>("Club's spots");
        return made;
    }();
    return info;
}

// Takes a point on the floor and raises the box by a metre, half its height, so that it stands on
// that point.
Ref<TriggerPoint> AddDoor(Ref<SceneObject> parent, Vec3 position) {
    const auto box = AddTriggerBox(parent, "Door", Layer::Zone, position + Vec3::Up, {2.4f, 2, 0.2f});
    return box->Object().AddComponent<TriggerPoint>();
}

/// The floor, the ceiling, the walls, the stage, the bar and the seats.
std::vector<PaintedBox> Solids() {
    std::vector<PaintedBox> solids;
    // Takes the middle of the underside and stores the centre. The floor, with its base at -1 and
    // a height of 1, is centred at -0.5, so its top lies at 0.
    const auto solid = [&](Color color, int layer, Vec3 base, Vec3 size) {
        solids.push_back({color, layer, base + Vec3::Up * (size.y / 2), size});
    };
    solid(Palette::Charcoal, Layer::Terrain, Vec3::Down, Room.WithY(1));
    solid(Palette::Ink, Layer::Building, Vec3::Up * Room.y, Room.WithY(1));
    for (const float side : {-1.0f, 1.0f}) {
        // The walls stand outside the room's measurements: centred at 10.5 and 1 thick, the inner
        // face is at exactly 10.
        solid(WallColor, Layer::Building, {side * (Room.x + 1) / 2, 0, 0}, {1, Room.y, Room.z});
        solid(WallColor, Layer::Building, {0, 0, side * (Room.z + 1) / 2}, {Room.x, Room.y, 1});
    }
    solid(Palette::Purple, Layer::Furniture, {0, 0, PoleZ}, {13, StageHeight, 5});
    solid(Palette::Brown, Layer::Furniture, {-8, 0, -2}, {1, 1.1f, 9});
    for (const float z : SofaZs) {
        solid(Palette::Red, Layer::Furniture, {SofaFrontX + 0.6f, 0, z}, {1.2f, SofaHeight, 3});
        solid(Palette::Silver, Layer::Furniture, {7.8f, 0, z}, {0.9f, 0.7f, 1.4f});
    }
    return solids;
}

/// The room looks the same on every visit, so its mesh is made once and kept for the next.
Ref<Mesh> RoomMesh() {
    static const auto mesh = [] {
        MeshBuilder room;
        // The same list goes to AddSolidBoxes in BuildRoom, so what is seen and what is solid stay
        // in step. The poles below are in the mesh alone.
        for (const PaintedBox& solid : Solids()) room.Paint(solid.Paint).Box(solid.Centre, solid.Size);
        for (const float x : PoleXs)
            room.Paint(Palette::Gold).Cylinder({x, StageHeight, PoleZ}, {x, Room.y, PoleZ}, 0.04f);

        // What glows: the dance floor, the bottles, the tubes on the walls and the way out.
        constexpr std::array Neon{Palette::Pink, Palette::SkyBlue, Palette::Yellow, Palette::Teal, Palette::Purple};
        // From here on the geometry belongs to the second sub-mesh, which takes the second
        // material given in BuildRoom, the glowing one. Matte parts must be added before this
        // call.
        room.SubMesh(1);
        for (int tile = 0; tile < 36; ++tile) {
            // Six by six tiles, 1.5 apart, from (-3.75, -3) to (3.75, 4.5). Panels of 1.4 leave a
            // gap of 0.1 between them, and the height of 0.02 lifts them clear of the floor's own
            // surface.
            const Vec3 centre{static_cast<float>(tile % 6) * 1.5f - 3.75f, 0.02f,
                              static_cast<float>(tile / 6) * 1.5f - 3};
            // Neighbours differ in colour: a step along a row moves two places through the five
            // colours, and a step to the next row moves three. Tile 0 takes colour 0, tile 1
            // colour 2 and tile 6 colour 3.
            room.Paint(Neon[(tile * 2 + tile / 6) % Neon.size()].Shaded(0.7f)).Panel(centre, {1.4f, 1.4f}, Vec3::Up);
        }
        for (int bottle = 0; bottle < 16; ++bottle) {
            const float z = static_cast<float>(bottle) * 0.5f - 5.75f;
            room.Paint(Neon[bottle % Neon.size()]).Cone({-9.8f, 1.7f, z}, {-9.8f, 2.1f, z}, 0.09f, 0.03f, 6);
        }
        for (const auto& [color, height] : {std::pair(Palette::Pink, 3.4f), {Palette::SkyBlue, 3.9f}}) {
            room.Paint(color).Box({0, height, Room.z / 2}, {Room.x, 0.12f, 0.2f});
            room.BothSides([&room, y = height](int) { room.Box({Room.x / 2, y, 0}, {0.2f, 0.12f, Room.z}); });
        }
        room.Paint(Palette::Lamp).Panel({0, 1.3f, 0.03f - Room.z / 2}, {2.2f, 2.6f}, Vec3::Forward);
        room.Paint(Palette::Green).Box({0, 2.9f, -Room.z / 2}, {1, 0.3f, 0.2f});
        return room.Build("Club");
    }();
    return mesh;
}

void BuildRoom(Ref<SceneObject> club) {
    AddSolidBoxes(club, Solids());
    AddScenery(club, "Room", RoomMesh(), {}, {Materials::Matte(), Materials::Glowing()})->Shadows = ShadowCasting::Off;
}

void AddStaff(Ref<SceneObject> club) {
    std::vector<Vec3> poles;
    // The dancers stand where RoomMesh draws the poles, since both read PoleXs, StageHeight and
    // PoleZ.
    for (const float x : PoleXs) poles.push_back({x, StageHeight, PoleZ});
    AddPoleDancers(club, poles);
    for (const float z : SofaZs) AddClubTable(club, {{SofaFrontX, 0, z}, Quat::FromYaw(-90)}, SofaHeight);
    AddHostess(club, HostessStart);
}

std::vector<Ref<SceneObject>> MakeGuests() {
    // One brain template serves as the custom controller of every guest, so a setting changed here
    // changes them all.
    const auto root = SceneObject::CreateTemplate("Guest's brain");
    const auto brain = root->AddComponent<VisitorHumonoidController>();
    brain->AnimatorWithController = StandingBrain()->AnimatorWithController;
    brain->RotateSpeed = 4;
    // The feeler is a small sphere at chest height, 0.9 ahead of the body.
    brain->ObstacleSensor = AddTriggerSphere(root, "Feeler", Layer::BodySensor, {0, 1, 0.9f}, 0.25f)
                                ->Object()
                                .AddComponent<Game::Enemy::DummyNPCSensor>();
    std::vector<Ref<SceneObject>> guests;
    for (const People::Looks& looks : People::Cast::Pedestrians()) {
        const auto guest = MakeCharacter(looks);
        guest->QuietControllerType = Game::Enemy::BaseNPC::NPCControllerType::Custom;
        guest->customController = brain;
        // There is no navigation mesh here for a fighter to flee on.
        guest->SetFactionEffect(false);
        guests.push_back(guest->Object());
    }
    return guests;
}

/// A ring of spots round the dance floor, at each of which a guest appears.
void AddGuests(StripClub& interior) {
    // The guest templates outlive the scene and are reused at the next visit. The spots below are
    // children of the interior and are made again with it.
    static const auto guests = MakeGuests();
    constexpr std::array<Vec3, 9> Ring{{{-4, 0, 5.5f},
                                        {0, 0, 5.5f},
                                        {4, 0, 5.5f},
                                        {6, 0, 1},
                                        {6, 0, -4},
                                        {2, 0, -1},
                                        {-2, 0, -1},
                                        {-6.5f, 0, -4},
                                        {-6.5f, 0, 1}}};
    std::vector<Ref<InterestPointBackup>> spots;
    for (const Vec3& position : Ring) {
        const auto spot = interior.Object().AddChild("Spot", position)->AddComponent<InterestPointBackup>();
        spot->Interest = static_cast<int>(InterestPoint::InterestType::WatchingPoint);
        spots.push_back(spot);
        interior.spawnPoints.push_back(spot->Object());
    }
    // Links each spot to the next one round the ring, in one direction. The remainder closes it:
    // after spot 8 comes (8 + 1) % 9, which is spot 0.
    for (std::size_t index = 0; index < spots.size(); ++index)
        spots[index]->connections = {spots[(index + 1) % spots.size()]};
    interior.mapOfInterestPoints = ClubInfo()->map;
    // The map belongs to the shared LocationInfo and outlasts the scene, so each build gives it
    // the new spots, once their links are set.
    interior.mapOfInterestPoints->Serialize(spots);
    interior.visitorPrefabs = guests;
    interior.MaxStaticVisitors = 7;
}

void BuildClubScene() {
    const auto club = FurnishClub(ClubRoom());
    const auto interior = club->AddComponent<StripClub>();
    interior->locationInfo = ClubInfo();
    // Five metres in from the way out, well clear of the thin trigger there, so that arriving does
    // not set off the door.
    interior->enterPoint = club->AddChild("Arrival", ExitSpot + Vec3::Forward * 5);
    interior->triggerPoint = AddDoor(club, ExitSpot);
    AddGuests(*interior);
}

// Puts the listener on a child named after the event and leaves the response empty for the caller
// to bind.
Ref<Game::Events::GameEventListener> Listener(SceneObject& object, Ref<GameEvent> event) {
    const auto listener = object.AddChild(event->AssetName())->AddComponent<Game::Events::GameEventListener>();
    listener->Event = event;
    return listener;
}

/// A lit door in the glazing, with a neon frame and a carpet out to the pavement.
Ref<Mesh> SideDoorMesh() {
    static const auto mesh = [] {
        MeshBuilder door;
        door.Paint(Palette::Ink).Box({0, 1.3f, 0.05f}, {2, 2.8f, 0.1f});
        door.Paint(Palette::Red).Panel({0, 0.03f, 2.5f}, {1.8f, 5}, Vec3::Up);
        // The neon and the lit panel go to the glowing material, as in RoomMesh. The panel sits at
        // 0.11, just in front of the dark slab, whose face is at 0.1.
        door.SubMesh(1);
        door.Paint(Palette::Pink).Box({0, 2.75f, 0.12f}, {2.2f, 0.12f, 0.06f});
        for (const float x : {-1.05f, 1.05f}) door.Box({x, 1.35f, 0.12f}, {0.12f, 2.7f, 0.06f});
        door.Paint(Color::Lerp(Palette::Pink, Palette::Purple, 0.5f))
            .Panel({0, 1.25f, 0.11f}, {1.6f, 2.4f}, Vec3::Forward);
        return door.Build("Dance floor door");
    }();
    return mesh;
}

void AddSideDoor(CityStage& stage) {
    const Pose place = ClubSideDoor();
    const auto porch = stage.Scenery->AddChild("Dance floor door", place.Position, place.Rotation);
    AddScenery(porch, "Door", SideDoorMesh(), {}, {Materials::Matte(), Materials::Glowing()})->Shadows =
        ShadowCasting::Off;
    const auto portal = AddTriggerBox(porch, "Portal", Layer::Portal, {0, 1, 0.2f}, {1.8f, 2, 0.4f})
                            ->Object()
                            .AddComponent<Kr::Scripts::ClubPortal>();
    // The scene's name and the location's id must match what ClubVenue.cpp registers and places,
    // hence the constants shared through the header.
    portal->sceneToLoad = ClubVenueScene;
    portal->locationPortal = ClubFloorLocation;
    // This spot has to stay under the same porch as the portal: on the way out, the venue finds
    // the portal by going from this location to its parent and searching below. At 4 metres out it
    // is also clear of the trigger, which ends at 0.4.
    porch->AddChild("Arrival", {0, 0, 4})->AddComponent<Kr::Scripts::Kr_SimpleLocation>()->id = ClubStreetLocation;
}

}  // namespace

Ref<SceneObject> FurnishClub(Vec3 place) {
    const auto club = SceneObject::Create("Club");
    // The position comes first because the navigation floor is laid at the club's position.
    club->SetPosition(place);
    // The boxes have to exist before the navigation surface is added, since its blockers are
    // gathered from what is already under the club.
    BuildRoom(club);
    club->AddComponent<NavSurface>([&](NavSurface& surface) {
        surface.Plan.AddFloor(club->Position(), Room.x, Room.z);
        surface.Plan.AddBlockersUnder(*club, LayerMask::Of({Layer::Building, Layer::Furniture}));
    });
    AddStaff(club);

    const auto music = club->AddComponent<AudioSource>();
    music->Clip = SongClip(Song::VelvetFloor);
    music->Loop = music->PlayWhenEnabled = true;
    // The floor's music answers to both volumes, and falls silent with the rest of play while it is paused.
    club->AddComponent<BaseDinamicSoundController>([&](BaseDinamicSoundController& volume) {
        volume.VolumeEffect = 0.5f;
        volume.IsInGameSound = volume.IsMusicPlayer = true;
        volume.sources = {music};
    });
    return club;
}

void InstallClub() {
    Scenes::Register(SceneName, BuildClubScene);
    InstallClubVenue();
}

// Sets up the manager that handles the passage between street and inside, then the front door and
// the side door. The manager also hears of the hero's restart, so a death inside reaches it.
void AddClubEntrance(CityStage& stage) {
    const auto manager = stage.AddManager<LocationsManager>("Interiors");
    manager->blackScreen = Ui::Backdrop(stage.Dialogs, Color::Clear).Named("Passage").Hidden();
    manager->uiGame = stage.Displays;
    manager->uiMain = stage.MiniMap;
    manager->timeForDimming = 0.4f;
    Listener(manager->Object(), HeroRestartsEvent())->Response.Bind(manager, &LocationsManager::PlayerDieEvent);

    // Needs at least one club among the landmarks. ClubSideDoor takes the same first one, which
    // keeps both doors on one building.
    const Places::Landmark club = Places::LandmarksOf(Places::Venue::Club).front();
    const Pose place = club.Forecourt(0);
    const auto porch = stage.Scenery->AddChild("Club door", place.Position, place.Rotation);
    const auto exterior = porch->AddComponent<StripClubExterior>();
    exterior->locationInfo = ClubInfo();
    exterior->triggerPoint = AddDoor(porch, {0, 0, 0.1f});
    exterior->exitPoint = porch->AddChild("Arrival", {0, 0, 6});
    // Leaving the club resets the street door's trigger for another visit.
    Listener(*porch, ClubInfo()->OnLocationExit)->Response.Bind(exterior->triggerPoint, &TriggerPoint::Reset);
    AddSideDoor(stage);
}

Vec3 ClubRoom() {
    return Places::SideLot(0);
}

// A place in the world, whereas ClubWayOut gives the same spot relative to the room, for use on
// children of the club. The sum holds because FurnishClub moves the club without turning it.
Vec3 ClubExit() {
    return ClubRoom() + ExitSpot;
}

Vec3 ClubWayOut() {
    return ExitSpot;
}

Pose ClubSideDoor() {
    return Places::LandmarksOf(Places::Venue::Club).front().Forecourt(0, SideDoorAlong);
}

}  // namespace Content
