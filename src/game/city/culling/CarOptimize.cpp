/*
 * Switches a traffic car's model, wheels and renderers on and off as it is seen and lost. Visible
 * and Invisible both go through Show, which looks up the car's parts first if they are not known
 * yet. The dummy driver follows another signal: a RendererVisibility on the first renderer of the
 * first LOD level, whose Changed leads to SomethingChanged. Invisible also stores the time that
 * CanDestroy measures from.
 */
#include "game/city/culling/CarOptimize.h"

#include "engine/core/Time.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/city/optimizer/Switches.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "packages/traffic/RendererVisibility.h"
#include "packages/traffic/TrafficCar.h"

namespace Kr::Scripts {

using namespace Engine;

void CarOptimize::WhenAwake() {
    FindParts();
}

void CarOptimize::FindParts() {
    // The vehicle doubles as the mark that the search is done. While it is null, each call
    // searches for all the parts again.
    if (drivableVehicle) return;
    _optimizer = GetComponent<Culvane::Optimizer>();
    vechicle = GetComponentInParent<Waypoints::TrafficCar>();
    drivableVehicle = GetComponentInParent<Game::Vehicle::DrivableVehicle>();
    if (drivableVehicle && drivableVehicle->SimpleModel) {
        vechicleLOD = drivableVehicle->SimpleModel->GetComponentInChildren<LodGroup>(Inactive::Include);
    }
}

void CarOptimize::WhenStarted() {
    FindParts();
    const auto levels = drivableVehicle->GetComponentInChildren<LodGroup>(Inactive::Include);
    // Without a renderer on the first level there is nothing to watch, so SomethingChanged is not
    // bound.
    if (!levels || levels->Levels.empty() || levels->Levels.front().Renderers.empty()) return;
    visibilityScript =
        levels->Levels.front().Renderers.front()->Object().GetOrAddComponent<Waypoints::RendererVisibility>();
    visibilityScript->Changed.Add(this, &CarOptimize::SomethingChanged);
}

bool CarOptimize::CanDestroy() {
    constexpr float UnseenTime = 5;  // Seconds.
    // A car lost at 10 s passes only after 15 s, and only if it is still unseen.
    return !_optimizer->IsVisible() && Time::Now() - lastTimeInvisible > UnseenTime;
}

void CarOptimize::SomethingChanged() {
    if (!vechicle || !vechicle->IsEnabled()) return;
    const bool showsDriver =
        (IsEnabled() && visibilityScript->IsVisible()) || !visibilityScript->Object().IsActiveInScene();
    if (showsDriver) drivableVehicle->InitDummyDriver();
    if (const auto driver = drivableVehicle->DummyDriver()) driver->Object().SetActive(showsDriver);
}

void CarOptimize::Visible() {
    Show(true);
}

void CarOptimize::Invisible() {
    Show(false);
    lastTimeInvisible = Time::Now();
}

void CarOptimize::Show(bool shown) {
    FindParts();
    if (vechicleLOD) vechicleLOD->Object().SetActive(shown);
    if (!vechicle) return;
    // With a LOD group, switching its object above takes the place of switching single renderers.
    if (!vechicleLOD) Culvane::SetAllEnabled(vechicle->Renderers, shown);
    Culvane::SetAllActive(vechicle->WheelGraphics, shown);
    if (vechicle->IsEnabled()) vechicle->MarkVisible(shown);
}

}  // namespace Kr::Scripts
