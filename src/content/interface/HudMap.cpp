/*
 * Builds the city map, its legend and the marks shown on it. There is a single map view: AddHudMap
 * creates it in the small slot of the HUD, and AddFullMap gives the same MapManager a second slot
 * on a full screen. Marks share MarkerSettings assets, which MapMark and TargetMark create,
 * InstallMarkers stores in the globals and LandmarkMark hands out by venue. KeepIndicatorsClear
 * relies on the layer that AddHudMap makes and on the displays being filled already, so it has to
 * run after them.
 */
#include "content/interface/HudMap.h"

#include "content/city/CityMap.h"
#include "content/city/Places.h"
#include "content/foundation/Globals.h"
#include "content/interface/Panels.h"
#include "engine/navigation/NavSurface.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/TextureImage.h"
#include "game/ui/map/BoxNavigator.h"
#include "game/ui/map/GPSController.h"
#include "game/ui/map/GPSLine.h"
#include "game/ui/map/MapManager.h"
#include "game/ui/map/NavigatorConfig.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/ui/minimap/MapLegendManager.h"
#include "game/ui/minimap/ZoomPinch.h"
#include "packages/markers/IndicatorLayer.h"
#include "packages/markers/Marker.h"
#include "packages/markers/MarkerCanvas.h"
#include "packages/markers/MarkerSystem.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;
using Markers::MarkerSettings;
using Ui::Icon;
namespace At = Ui::At;

namespace {

/// Map units across the city: at the small map's scale its 280 units show 400 m.
constexpr float MapSize = 1000;

// The route is a child of the picture, so it moves and scales with the map. Its group has no size
// and sits at the centre, which makes positions inside it offsets from the middle of the picture.
void AddRoute(Ui::Parent picture) {
    const auto route = Ui::Group(picture, "Route").Place(At::Centre, {}, {});
    const auto line = route.Add<GPSLine>();
    const auto stroke = [&](Color color, float thickness) {
        const auto polyline = Ui::Make<Gui::Polyline>(route, "Line", {}).Tinted(color);
        polyline->Thickness = thickness;
        return polyline;
    };
    // The dark stroke is made first so that it lies under the coloured one. At 12 against 8 it
    // shows as a rim of 2 on each side.
    line->stroke = stroke(Ui::Palette::Well, 12);
    line->line = stroke(Ui::Palette::Special, 8);
    line->startObject = Ui::Picture(route, Icon::Dot, 14).Tinted(Ui::Palette::Special);
    line->endObject = Ui::Picture(route, Ui::BadgeSprite(Icon::Flag, Ui::Palette::Special), {26, 26});
}

/// The map itself, which moves between its two slots.
void AddMapView(Ref<MapManager> manager) {
    // Needs containerMini, so the caller must set that slot before calling.
    const auto view = Ui::Backdrop(manager->containerMini->Object(), Color::Hex(0x2B6F94)).Named("Map");
    // The picture is 1000 units on a side, far larger than the small slot; the clip cuts off what
    // reaches beyond the view.
    view.Add<Gui::Clip>();
    const auto picture = Ui::Make<Gui::TextureImage>(view, "Picture", {MapSize, MapSize});
    picture->Texture = CityMapPicture();
    AddRoute(picture);
    const auto scroll = view.Add<Gui::ScrollView>();
    scroll->Content = picture;
    scroll->Horizontal = scroll->Vertical = true;
    // Scrolling starts switched off, as the view begins in the small slot.
    scroll->SetEnabled(false);
    // Two fingers zoom it, as the keys do.
    const auto pinch = view.Add<Game::MiniMap::ZoomPinch>();
    pinch->AxisName.clear();
    pinch->ControllerAxis = "ZoomMap";

    // The icons are a sibling of the picture, not its child, so scaling the picture does not scale
    // them. MapContainer gives the canvas the picture to follow, and the clip on the view still
    // applies.
    const auto icons = Ui::Make<Markers::MarkerCanvas>(view, "Icons").Stretch();
    icons->MapContainer = picture;
    icons->PlayerIcon = Ui::BadgeSprite(Icon::Pointer, Ui::Palette::Accent);
    manager->miniMap = view;
    manager->mapContainer = picture;
}

/// A line of the legend: the icon and name, and the description that a tap unfolds under them.
Ref<NavigatorItemUI> LegendLine() {
    constexpr float LineHeight = 56;
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Legend line")).Size(400, LineHeight);
    // Filled before it is shown, so that its texts come out in the chosen language.
    root.Object()->SetActive(false);
    const auto line = root.Add<NavigatorItemUI>();
    const auto stack = root.Add<Gui::StackLayout>();
    // Fitting to the content lets the line grow beyond LineHeight once its description is shown.
    stack->StretchAcross = stack->FitContent = true;
    stack->Padding = {8, 10, 8, 0};
    const auto lit = Ui::Plate(root, Ui::Palette::Card).Named("Unfolded").Stretch().Hidden();
    // Without this the stack would treat the background as one more item in the column instead of
    // leaving it stretched behind the whole line.
    lit.Add<Gui::LayoutItem>()->Ignored = true;
    line->bg = Ui::AsPanel(lit.Object());

    // The clear card takes the tap for the whole width of the entry, without hiding the background
    // behind it.
    const auto head = Ui::CardButton(root, Color::Clear).Named("Legend entry").Size(400, LineHeight);
    head.OnClick(line, &NavigatorItemUI::executeFirst);
    line->icon = Ui::Picture(head, Icon::Dot, 44).Place(At::Left);
    // The left margin of 56 is the icon's 44 and a gap of 12.
    line->nameTxt = Ui::Label(head, "", Ui::Type::Body).Stretch({56, 0, 0, 0}).Aligned(At::Left);
    line->description = Ui::Paragraph(root, "", Ui::Type::Caption).Hidden();
    return line;
}

/// What each kind of mark on the map stands for.
void AddLegend(Ui::Parent screen) {
    const auto panel = Ui::Plate(screen, Ui::Palette::Glass, 24).Named("Legend").Place(At::Left, {24, 20}, {440, 760});
    panel.Add<Game::MiniMap::MapLegendManager>();
    Ui::Label(panel, "Legend", Ui::Type::Heading).Top(60, {.Top = 10});
    // The top margin of 76 clears the heading, which ends at 10 + 60 = 70.
    const auto list = Ui::Group(panel, "Legend list").Stretch({12, 12, 12, 76}).Add<BoxNavigator>();
    list->NavigatorConfig = NavigatorConfig::Instance();
    list->attachMent = Ui::ScrollList(list->Object(), 2).Inside();
    list->itemTemplate = LegendLine();
}

void AddFullMap(CityStage& stage, Ref<MapManager> manager) {
    const auto screen = Ui::Backdrop(stage.Screens, Ui::Palette::Well).Named("Full map").Hidden();
    manager->menuPanel = Ui::AsPanel(screen, UIState::Map);
    // The big slot starts empty; the view made by AddMapView is the one meant to fill it.
    manager->containerBig = Ui::Group(screen, "Slot");
    manager->GPSicon = Ui::Picture(screen, Icon::Target, 64).Tinted(Ui::Palette::Danger);
    // This button and the clear one over the small map both take M and both call ToggleMap, so one
    // key opens and closes the map.
    Ui::WithKey(Ui::IconButton(screen, Icon::Close), Key::M)
        .Named("Close map")
        .Place(At::TopRight, {-24, -24})
        .OnClick(manager, &MapManager::ToggleMap);
    Ui::Button(screen, "Route here", Ui::Palette::Accent, Icon::Pin)
        .Place(At::Bottom, {0, 40}, {380, 90})
        .OnClick(manager, &MapManager::RequestGPS);
    Ui::HudLabel(screen, "Drag to move the map. Pinch it, or press + and −, to zoom.", Ui::Type::Body)
        .Place(At::Top, {0, -30}, {900, 50});
    AddLegend(screen);
}

void MarkLandmarks(CityStage& stage) {
    using Places::Venue;
    // Each venue listed here needs an entry in LandmarkMark, whose lookup throws for one that it
    // lacks.
    for (const Venue venue : {Venue::Home, Venue::Metro, Venue::Club, Venue::Casino, Venue::Police, Venue::Garage}) {
        for (const Places::Landmark& landmark : Places::LandmarksOf(venue)) {
            stage.Scenery->AddChild(landmark.Name + " mark", landmark.Forecourt(0).Position)
                ->AddComponent<Markers::Marker>()
                ->Settings = LandmarkMark(venue);
        }
    }
}

}  // namespace

Ref<MarkerSettings> LandmarkMark(Places::Venue venue) {
    using Places::Venue;
    // Made on the first call and kept, so all marks of a venue share one settings object. Changing
    // it through one landmark changes it for the others.
    static const std::map<Venue, Ref<MarkerSettings>> kinds{{Venue::Home, MapMark(Icon::Home, Ui::Palette::Good)},
                                                            {Venue::Metro, MapMark(Icon::Train, Ui::Palette::Info)},
                                                            {Venue::Club, MapMark(Icon::Music, Ui::Palette::Special)},
                                                            {Venue::Casino, MapMark(Icon::Dice, Ui::Palette::Accent)},
                                                            {Venue::Police, MapMark(Icon::Badge, Ui::Palette::Armour)},
                                                            {Venue::Garage, MapMark(Icon::Wrench, Ui::Palette::Text)}};
    return kinds.at(venue);
}

// Makes a new asset on each call; callers that want to share one must keep the reference.
Ref<MarkerSettings> MapMark(Icon icon, Color color) {
    const auto kind = MakeAsset<MarkerSettings>("Marker");
    kind->Icon = Ui::BadgeSprite(icon, color);
    kind->MapIconSize = 44;
    return kind;
}

Ref<MarkerSettings> TargetMark(Icon icon, Color color) {
    const auto kind = MapMark(icon, color);
    // These two flags are the whole difference from a plain map mark: use this kind for a goal
    // that must stay findable while it is off the visible map.
    kind->StayOnMapEdge = kind->ShowIndicator = true;
    return kind;
}

void InstallMarkers() {
    const auto globals = Globals();
    globals->navigatorAll = TargetMark(Icon::Target, Ui::Palette::Accent);
    globals->navigatorMiniMapOnly = MapMark(Icon::Target, Ui::Palette::Danger);
    globals->policeIndicator = MapMark(Icon::Badge, Ui::Palette::Danger);
    globals->taxiNavigator = TargetMark(Icon::Taxi, Ui::Palette::Accent);
    globals->myVehicle = MapMark(Icon::Car, Ui::Palette::Good);
    globals->ridaziviNavigator = TargetMark(Icon::Quest, Ui::Palette::Accent);
    globals->yakuzaNavigator = TargetMark(Icon::Quest, Ui::Palette::Gems);
}

/// The outermost pieces under `root` that draw something. A clear area that only takes touches is looked through.
void AddDrawnPieces(const Ref<SceneObject>& root, std::vector<Ref<Gui::Rectangle>>& pieces) {
    // Tests the children, not the root itself, and stops at the first piece that draws on each
    // branch, since what lies deeper is left to that piece. For a button with alpha 0 that holds
    // an opaque icon, the icon is listed and not the button.
    for (const auto& child : root->Children()) {
        const auto graphic = child->GetComponent<Gui::Graphic>();
        if (graphic && graphic->Tint.a > 0)
            pieces.push_back(Gui::Rectangle::Of(child));
        else
            AddDrawnPieces(child, pieces);
    }
}

void KeepIndicatorsClear(const CityStage& stage) {
    // The name must match the one given in AddHudMap, which has to run first.
    const auto layer = stage.Marks->FindChild("Indicators")->GetComponent<Markers::IndicatorLayer>();
    // Displays that fill their box, and the groups whose members come and go.
    for (const auto& display : {stage.MiniMap, stage.Vitals, stage.TopBar, stage.Status})
        layer->KeepClearOf.push_back(Gui::Rectangle::Of(display));
    // Takes the members that exist at this moment, so anything added to these groups later is not
    // kept clear.
    for (const auto& group : {stage.Objectives, stage.Offers, stage.Banners, stage.Prompts, stage.Belt})
        for (const auto& member : group->Children()) layer->KeepClearOf.push_back(Gui::Rectangle::Of(member));
    // The keyboard's table of keys, and the buttons and sticks of the touch controls.
    AddDrawnPieces(stage.Controls, layer->KeepClearOf);
    // The job's marks keep their places over what they mark: the one that leads to the job, with its distance, and
    // those that a running job puts on its targets. The indicators make way for them.
    if (const auto marks = FindInScenes<Game::GlobalComponent::UIMarkManager>(Inactive::Include))
        layer->KeepClearOfWhatIsIn.push_back(marks->m_MarkParent);
}

void AddHudMap(CityStage& stage) {
    const auto system = stage.AddManager<Markers::MarkerSystem>("Markers");
    // Maps the city's square, from the origin to CityPlan::Size on both ground axes, onto the
    // picture: a place halfway along an axis lies 500 units along it.
    system->Profile = {Bounds::FromCorners({}, {CityPlan::Size, 0, CityPlan::Size}), {MapSize, MapSize}};
    system->Player = stage.Hero;
    Ui::Make<Markers::IndicatorLayer>(stage.Marks, "Indicators").Stretch()->Arrow = Ui::IconSprite(Icon::Up);
    stage.AddManager<GPSController>("GPS")->navMeshSurface = stage.Navigation;

    const auto manager = stage.AddManager<MapManager>("Map");
    // At 0.7 a slot 280 units wide shows 280 / 0.7 = 400 of the picture's 1000 units; at 3 it
    // shows about 93.
    manager->zoomMin = 0.7f;
    manager->zoomMax = 3;
    manager->zoomSpeed = 2;
    Ui::AsPanel(stage.MiniMap, UIState::MiniMap);
    // Negative margins let the plate stand out by 5 on each side, as a frame around the map.
    Ui::Plate(stage.MiniMap, Ui::Palette::Well, 8).Stretch(Ui::Margins::All(-5));
    manager->containerMini = Ui::Group(stage.MiniMap, "Slot");
    AddMapView(manager);
    // Made after the map view so that it lies above it and takes the touches on the small map.
    Ui::WithKey(Ui::CardButton(stage.MiniMap, Color::Clear), Key::M)
        .Named("Open map")
        .OnClick(manager, &MapManager::ToggleMap);
    AddFullMap(stage, manager);
    MarkLandmarks(stage);
}

}  // namespace Content
