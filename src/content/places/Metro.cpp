/*
 * Builds the city's metro stations and the screen on which a destination is picked. AddMetro makes
 * the manager first, because the screen's buttons and the HUD button call it, and then sets one
 * station before each metro landmark. A station joins the railed steps, a trigger sphere, two
 * fades and a minimap mark. The fade for going down gets a walk to the steps put in front of it,
 * so the fade has to exist before the walk is added. The screen shows the overhead map's picture,
 * so AddOverheadMap must have run earlier.
 */
#include "content/places/Metro.h"

#include "content/city/Places.h"
#include "content/interface/Panels.h"
#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/places/Metro.h"
#include "content/places/OverheadMap.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavSurface.h"
#include "game/city/metro/Metro.h"
#include "game/city/metro/MetroManager.h"
#include "game/city/metro/MetroPanel.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/cutscenes/AnimatePanel.h"
#include "game/quests/cutscenes/CutsceneManager.h"
#include "game/quests/cutscenes/CutscenePanel.h"
#include "game/quests/cutscenes/CutscenePlayerMoveToPoint.h"
#include "game/ui/minimap/MetroMarkForMiniMap.h"

namespace Content {

using namespace Engine;
using namespace Game::GlobalComponent;
namespace At = Ui::At;

namespace {

// Given to the panel as both the default and the current scale of its map marks, so the two start
// out equal.
constexpr float MarkScale = 20;

/// A railed stairwell that leads down towards the building. Walkers are routed round its rails, so that the walk down
/// the steps can set out from beside them too.
void AddStairs(CityStage& stage, Ref<SceneObject> station) {
    MeshBuilder stairs;
    constexpr int Steps = 8;
    for (int step = 0; step < Steps; ++step) {
        const float depth = static_cast<float>(step);
        // Every tread lies flat at the same height; only the shade suggests depth. It falls from
        // 0.8 on the first step to 0.1 on the eighth, while z runs from 0.8 back to -1.65. The
        // spacing equals the tread's depth of 0.35, which leaves no gaps.
        stairs.Paint(Palette::Concrete.Shaded(0.8f - 0.1f * depth))
            .Panel({0, 0.03f, 0.8f - 0.35f * depth}, {2.6f, 0.35f}, Vec3::Up);
    }
    stairs.BothSides([&](int) {
        stairs.Paint(Palette::Blue).Block({1.45f, 0, -0.4f}, {0.25f, 1, 2.9f});
        stairs.Paint(Palette::Silver).Cylinder({1.45f, 1, 0.95f}, {1.45f, 2.3f, 0.95f}, 0.05f);
        // Submesh 1 takes the second material in the list below, the glowing one. Going back to 0
        // keeps whatever is drawn next matte.
        stairs.SubMesh(1).Paint(Palette::Lamp).Sphere({1.45f, 2.45f, 0.95f}, 0.22f).SubMesh(0);
    });
    AddMesh(station, "Stairs", stairs.Build("Metro stairs"), {}, {Materials::Matte(), Materials::Glowing()});
    // These boxes repeat the size and place of the painted rails, so change both together. The
    // centre is at 0.5 because a box of height 1 has to stand on the ground.
    for (const float x : {-1.45f, 1.45f})
        AddSolidBox(station, "Rail", Layer::Furniture, {x, 0.5f, -0.4f}, {0.25f, 1, 2.9f});
    // Has to follow the rails, since it gathers the furniture that already hangs under the
    // station.
    stage.Navigation->Plan.AddBlockersUnder(*station, LayerMask::Of({Layer::Furniture}));
}

/// Before the picture goes dark he walks to the head of the steps.
void WalkDownFirst(CutsceneManager& cutscene, Ref<SceneObject> station) {
    // Seconds at most: enough to come round the rails from anywhere that the prompt shows.
    constexpr float WalkTime = 10;
    const auto walk = cutscene.Object().AddComponent<CutscenePlayerMoveToPoint>();
    // Together with EndMainAction below, this lets the scene end once he arrives; the time is only
    // the upper limit.
    walk->IsMainAction = true;
    // Lies between the rails, which run from z -1.85 to 1.05.
    walk->EndPosition = station->AddChild("Head of the steps", {0, 0, -0.6f});
    walk->DistanceToPoint = 0.6f;
    // Goes in at the front, because the list already holds the fade and would otherwise darken the
    // screen before he walks.
    cutscene.Scenes.insert(cutscene.Scenes.begin(),
                           {.Name = "Down the steps", .Scenes = {walk}, .Time = WalkTime, .EndMainAction = true});
}

void AddStation(CityStage& stage, const Places::Landmark& landmark) {
    const Pose place = landmark.Forecourt(2);
    const auto object = stage.Scenery->AddChild(landmark.Name + " station", place.Position, place.Rotation);
    AddStairs(stage, object);
    MakeTriggerSphere(object, Layer::Zone, 1.5f, Vec3::Up);

    const auto station = object->AddComponent<Metro>();
    // Stands 4.5 metres out, well beyond the trigger sphere of radius 1.5, so that arriving does
    // not count as walking up to the steps.
    station->EnterPoint = object->AddChild("Arrival", {0, 0, 4.5f});
    station->MainEnterCutsceneManager = AddFade(*object, "Going down", Color::Clear, Color::Black);
    WalkDownFirst(*station->MainEnterCutsceneManager, object);
    // Starts from the black on which the other fade ends.
    station->MainExitCutsceneManager = AddFade(*object, "Coming up", Color::Black, Color::Clear);

    const auto mark = station->MetroMark = object->AddComponent<Game::MiniMap::MetroMarkForMiniMap>();
    mark->MainMetro = station;
    mark->IconImage = Ui::BadgeSprite(Ui::Icon::Train, Color::White);
    mark->SortLayer = 2;
}

Ref<MetroPanel> AddDestinationScreen(CityStage& stage, Ref<MetroManager> manager) {
    const auto screen = Ui::Backdrop(stage.Screens, Ui::Palette::Well).Named("Metro map").Hidden();
    ShowOverheadMap(Ui::Group(screen, "Map").Place(At::Centre, {280, 0}, {1000, 1000}));
    const auto side = Ui::Column(screen).Place(At::Centre, {-560, 0}, {540, 520});
    Ui::Label(side, "Metro", Ui::Type::Title).Size(0, 100);
    Ui::Paragraph(side, "Pick a station on the map, and pick it again to travel there.").Size(0, 150);
    Ui::Button(side, "Travel", Ui::Palette::Accent, Ui::Icon::Train)
        .Size(0, 100)
        .OnClick(manager, &MetroManager::TakeTheSubway);
    Ui::WithKey(Ui::Button(side, "Back to the street", Ui::Palette::Neutral).Size(0, 100), Key::Escape)
        .OnClick(manager, &MetroManager::ExitMetro);

    const auto panel = screen.Add<MetroPanel>();
    panel->MetroPaneleAnimator = screen.Add<Animator>();
    // Borrowed from the cutscene panel, which may be inactive but must already exist, as the
    // result is used at once.
    panel->MenuManager = FindInScenes<CutscenePanel>(Inactive::Include)->MenuManager;
    panel->MetroMapMarkDefaultScale = panel->MetroMapMarkScale = MarkScale;
    panel->AnimationSettings = {.StartColor = Color::Green, .EndColor = Color::White, .timePerFrame = 1};
    return panel;
}

}  // namespace

// The fade is the cutscene's only scene here; callers may put others before it, as the stations
// do.
Ref<CutsceneManager> AddFade(SceneObject& station, std::string name, Color from, Color to) {
    const auto object = station.AddChild(name);
    const auto fade = object->AddComponent<AnimatePanel>();
    fade->StartColor = from;
    fade->EndColor = to;
    fade->TimeOut = 0.9f;
    fade->Speed = 10;
    const auto cutscene = object->AddComponent<CutsceneManager>();
    // The child has taken its name by now, so the string can be moved on its last use.
    cutscene->Scenes = {{.Name = std::move(name), .Scenes = {fade}}};
    return cutscene;
}

void AddMetro(CityStage& stage) {
    const auto manager = stage.AddManager<MetroManager>("Metro");
    manager->MetroPanel = AddDestinationScreen(stage, manager);
    // The search includes inactive objects, so the button is found even while its owner is
    // switched off.
    FindInScenes<Game::Character::PlayerInteractionsManager>(Inactive::Include)
        ->GetInMetroButton->Clicked.Bind(manager, &MetroManager::GetInMetro);
    for (const Places::Landmark& landmark : Places::LandmarksOf(Places::Venue::Metro)) AddStation(stage, landmark);
}

}  // namespace Content
