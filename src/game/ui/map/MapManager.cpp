/*
 * Moves one map widget between two slots, tweening its size, position and scale, and handles zoom
 * and GPS requests. ToggleMap flips modeMain and then opens or closes; opening takes a hold on
 * player input and saves the marker radius, and closing gives both back. The scale and radius live
 * in the shared MarkerSystem, so changes here reach whatever else reads them.
 */
#include "game/ui/map/MapManager.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Screen.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/map/GPSController.h"
#include "game/ui/map/GPSLine.h"
#include "packages/input_map/Player.h"
#include "packages/markers/MarkerCanvas.h"
#include "packages/markers/MarkerSystem.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr float SwitchTime = 0.3f;  ///< Seconds.
constexpr float SmallMapScale = 0.7f;
constexpr float FullMapScale = 3;
constexpr float FullMapRadius = 1000;  ///< Metres.

Markers::MarkerSystem& MapSystem() {
    return *Markers::MarkerSystem::Instance();
}

Vec2 ScreenCentre() {
    return Vec2(Screen::Width() / 2, Screen::Height() / 2);
}

}  // namespace

float MapManager::ScaleMiniMap() const {
    return MapSystem().Scale;
}

void MapManager::SetScaleMiniMap(float value) {
    MapSystem().Scale = value;
}

void MapManager::ToggleMap() {
    modeMain = !modeMain;
    modeMain ? OpenFullMap() : CloseFullMap();
}

void MapManager::OpenFullMap() {
    // The centring runs with each tween step, since the container's offset depends on the scale,
    // which is still growing.
    MoveInto(containerBig, FullMapScale).OnUpdate([this] { CentreOnHero(); });
    miniMap->Object().SetSiblingIndex(0);
    menuPanel->Show();
    // Each hold is matched by one release, in CloseFullMap or, if the map is destroyed while open,
    // in WhenDestroyed.
    ++GlobalVariables::blockInput;

    Markers::MarkerCanvas::Instance()->MapContainer->SetSizeDelta(MapSystem().Profile.TextureSize);
    miniMap->GetComponentInChildren<Gui::ScrollView>(Inactive::Include)->SetEnabled(true);
    MapSystem().FullMap = true;
    if (const auto line = GPSLine::Instance()) line->Object().SetLocalPosition(Vec3::Zero);
    // The exchange keeps the old radius for CloseFullMap, which ToggleMap can reach only after an
    // opening.
    cacheRadius = std::exchange(MapSystem().Radius, FullMapRadius);
}

void MapManager::CloseFullMap() {
    GlobalVariables::ReleaseInputBlock();
    MoveInto(containerMini, SmallMapScale);
    menuPanel->Close();

    const auto scroll = miniMap->GetComponentInChildren<Gui::ScrollView>(Inactive::Include);
    // Any scrolling done on the full map is undone before scrolling is switched off, so the small
    // map does not keep that offset.
    scroll->SetNormalizedPosition(Gui::At::Centre);
    scroll->SetEnabled(false);
    MapSystem().FullMap = false;
    MapSystem().Radius = cacheRadius;
}

Tween::Handle MapManager::MoveInto(Ref<Gui::Rectangle> slot, float scale) {
    Tween::StopTarget(miniMap);
    // The size and position tweens belong to miniMap and the scale tween to this object, so both
    // are stopped; otherwise a quick second toggle would leave old and new tweens pulling against
    // each other.
    Tween::StopTarget(this);
    miniMap->Object().SetParent(slot->Object());
    Tween::SizeDelta(miniMap, Vec2::Zero, SwitchTime);
    Tween::AnchoredPosition(miniMap, Vec2::Zero, SwitchTime);
    return Tween::Value(
        this, [this] { return ScaleMiniMap(); }, [this](float value) { SetScaleMiniMap(value); }, scale, SwitchTime);
}

void MapManager::CentreOnHero() {
    const Vec3 hero = GlobalVariables::Instance()->MainCharacter()->Object().Position();
    // Moves the map opposite to the hero: at map point (100, 50) and scale 3 the container goes to
    // (-300, -150).
    mapContainer->SetAnchoredPosition(MapSystem().Profile.ToMap(hero) * -ScaleMiniMap());
}

void MapManager::RequestGPS() {
    const auto& profile = MapSystem().Profile;
    // The target is the map point under the middle of the screen. Dividing by the unit scale turns
    // it into metres from the centre of the world bounds, with map y becoming world z: (50, -20)
    // at 0.5 units per metre gives an offset of (100, 0, -40).
    const Vec2 onMap = Markers::MarkerCanvas::Instance()->MapContainer->ScreenToLocal(ScreenCentre());
    const Vec2 unit = profile.UnitScale();
    GPSController::Instance()->RequestGPSWorldTarget(profile.WorldBounds.Center +
                                                     Vec3(onMap.x / unit.x, 0, onMap.y / unit.y));

    // Switching it off and on replays its entrance.
    GPSicon->SetActive(false);
    GPSicon->SetActive(true);
    // Cancels the scale inherited from the parents: a local scale of 1 seen as 3 in the world
    // becomes a third. A zero scale is skipped, as it cannot be divided by.
    if (const float scale = GPSicon->WorldScale().x; scale != 0) GPSicon->SetLocalScale(GPSicon->LocalScale() / scale);
}

void MapManager::EachFrame() {
    // The restart after a death under the open map frees every control at once, and the map stays open: it takes its
    // hold again, so that he does not walk and look about unseen behind it.
    if (modeMain && GlobalVariables::blockInput <= 0) ++GlobalVariables::blockInput;
    const float zoom = InputMap::Player::Main().Axis("ZoomMap");
    if (zoom == 0) return;
    // Read before the scale changes, so that the same map point can be put back in the middle: a
    // focus of (40, 10) at new scale 2 gives (-80, -20).
    const Vec2 focus = mapContainer->ScreenToLocal(ScreenCentre());
    SetScaleMiniMap(Math::Clamp(ScaleMiniMap() + zoom * zoomSpeed * Time::Delta(), zoomMin, zoomMax));
    mapContainer->Object().SetLocalPosition(Vec3(focus * -ScaleMiniMap()));
}

void MapManager::WhenDestroyed() {
    if (modeMain) GlobalVariables::ReleaseInputBlock();
}

}  // namespace Kr::Scripts
