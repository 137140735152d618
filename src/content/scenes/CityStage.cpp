/*
 * Sets up the empty stage that the other builders add to: managers, camera, hero, the canvas with
 * its named places, light, scenery, navigation and waypoints. Each piece is stored in the
 * CityStage that SetCityStage returns. Order matters, since later steps use objects or poses made
 * by earlier ones.
 */
#include "content/scenes/CityStage.h"

#include "content/city/CityWaypoints.h"
#include "content/city/Places.h"
#include "content/city/Scenery.h"
#include "content/kit/Daylight.h"
#include "content/ui_kit/UiKit.h"
#include "content/world/WorldLayers.h"
#include "engine/render/Camera.h"

namespace Content {

using namespace Engine;
namespace At = Gui::At;

namespace {

constexpr float Margin = 24;
constexpr float Spacing = 12;

// Marks, Controls and Displays are children of Hud, so hiding it hides all three, while screens,
// dialogs, lines and notices stay unaffected.
void AddCanvas(CityStage& stage) {
    stage.Canvas = Ui::Canvas("Canvas");
    stage.Hud = Ui::Group(stage.Canvas, "Game");
    stage.Marks = Ui::Group(stage.Hud, "Marks");
    stage.Controls = Ui::Group(stage.Hud, "Controls");
    stage.Displays = Ui::Group(stage.Hud, "Displays");
    stage.Screens = Ui::Group(stage.Canvas, "Screens");
    stage.Dialogs = Ui::Group(stage.Canvas, "Dialogs");
    stage.Lines = Ui::Group(stage.Canvas, "Lines");
    stage.Notices = Ui::Group(stage.Canvas, "Notices");
}

// Must follow AddCanvas, because every row and column here is placed inside stage.Displays.
void AddHudPlaces(CityStage& stage) {
    const auto column = [&](const char* name) { return Ui::Column(stage.Displays, Spacing).Named(name); };
    const auto row = [&](const char* name, Vec2 alignment) {
        return Ui::Row(stage.Displays, Spacing).Named(name).Aligned(alignment);
    };
    constexpr float MapSide = 280;
    constexpr float OffersTop = 112;
    constexpr float OfferButton = 84;
    constexpr int OfferButtons = 7;  // Free gems, social pages, journal, daily missions, jobs, video gifts and help.
    stage.MiniMap = Ui::Group(stage.Displays, "MiniMap").Place(At::TopLeft, {Margin, -Margin}, {MapSide, MapSide});
    stage.Vitals = column("Vitals").Place(At::TopLeft, {Margin + MapSide + Spacing, -Margin}, {380, 200});
    // The map ends 304 below the top edge (24 + 280), so 324 leaves a gap of 20. This number does
    // not follow MapSide by itself.
    stage.Objectives = column("Objectives").Place(At::TopLeft, {Margin, -324}, {460, 280});
    // Below the row of offers, which reaches in over the middle of a wide screen.
    stage.Banners = column("Banners").Place(At::Top, {0, -(OffersTop + OfferButton + Spacing)}, {520, 300});
    stage.TopBar = row("TopBar", At::Right).Place(At::TopRight, {-Margin, -Margin}, {900, 72});
    stage.Status = column("Status").Place(At::TopRight, {-Margin, -OffersTop}, {320, 260});
    // Seven buttons of 84 and six gaps of 12 make a width of 660. The offset of 364 clears the
    // Status column, which reaches 344 in from the right.
    stage.Offers = row("Offers", At::Right)
                       .Place(At::TopRight, {-364, -OffersTop},
                              {OfferButtons * OfferButton + (OfferButtons - 1) * Spacing, OfferButton});
    // The belt's top edge is at 108 (24 + 84), so the prompts sit well above it.
    stage.Prompts = row("Prompts", At::Centre).Place(At::Bottom, {0, 190}, {800, 110});
    stage.Belt = row("Belt", At::Centre).Place(At::Bottom, {0, Margin}, {700, 84});
}

Ref<SceneObject> MakeMainCamera() {
    const auto object = SceneObject::Create("GameCamera")->AddChild("Main Camera");
    object->SetTag(Camera::MainTag);
    // Draws every layer except the interface and the minimap, so things meant only for those do
    // not appear in the world view.
    object->AddComponent<Camera>()->CullingMask = ~LayerMask::Of({Layer::Ui, Layer::MiniMap});
    return object;
}

}  // namespace

CityStage SetCityStage() {
    CityStage stage;
    stage.Managers = SceneObject::Create("Managers");
    stage.MainCamera = MakeMainCamera();
    stage.Hero = SceneObject::Create("Hero");
    // Takes the first home in the list, so the city must have at least one.
    const Pose start = Places::LandmarksOf(Places::Venue::Home).front().Forecourt(5);
    stage.Hero->SetPose(start.Position, start.Rotation);
    // The hero must be placed first, as this point is worked out in the hero's own frame: 2 up and
    // 4 behind, facing the same way.
    stage.MainCamera->SetPose(stage.Hero->PointToWorld({0, 2, -4}), start.Rotation);
    AddCanvas(stage);
    AddHudPlaces(stage);

    SetDaylight();
    stage.Sun = SceneObject::Create("Sun");
    AddSun(stage.Sun);
    stage.Scenery = BuildScenery();
    // Navigation is built from the scenery, so it cannot come before it.
    stage.Navigation = AddCityNavigation(stage.Scenery);
    stage.Waypoints = MakeCityWaypoints();
    return stage;
}

}  // namespace Content
