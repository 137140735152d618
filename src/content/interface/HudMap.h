#pragma once

#include "content/city/Places.h"
#include "content/scenes/CityStage.h"
#include "content/ui_kit/Icons.h"
#include "packages/markers/MarkerSettings.h"

namespace Content {

/// A kind of marker that shows on the map only.
Engine::Ref<Markers::MarkerSettings> MapMark(Ui::Icon icon, Engine::Color color);
/// A kind that also hangs over its object, and stays at the edge of the map and the screen.
Engine::Ref<Markers::MarkerSettings> TargetMark(Ui::Icon icon, Engine::Color color);

/// The kind of marker of a landmark, one for each kind of landmark.
Engine::Ref<Markers::MarkerSettings> LandmarkMark(Places::Venue venue);

/// The registry's kinds of marker.
void InstallMarkers();
/// The HUD's map with its full-screen form, the GPS, the indicators over the 3D view and the landmarks' icons.
void AddHudMap(CityStage& stage);
/// Has the indicators step off the HUD's displays. Call it once every display is in place.
void KeepIndicatorsClear(const CityStage& stage);
/// The route along the roads to the marked job, laid on the street while he drives.
void AddRoadGps(CityStage& stage);

}  // namespace Content
