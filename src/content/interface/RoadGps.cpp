/*
 * Sets up the routes that are drawn in the street: a flat ribbon for the marked job and an upright
 * band for the player's own mark. Both are children of one GPS object, whose GPSManager is given
 * them as the renderers of its two lines. Nothing is drawn from here; the manager and the
 * renderers do that later.
 */
#include "content/interface/HudMap.h"
#include "content/kit/Materials.h"
#include "content/ui_kit/Theme.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/gps/AdvancedGPSRenderer.h"
#include "game/ui/gps/GPSEnableHelper.h"
#include "game/ui/gps/GPSManager.h"
#include "game/ui/gps/SimpleGPSRenderer.h"

namespace Content {

using namespace Engine;
using Game::GPS::AdvancedGPSRenderer;
using Game::GPS::GPSManager;
using Game::GPS::SimpleGPSRenderer;

namespace {

constexpr float RibbonWidth = 2.2f;    ///< Metres: within one lane.
// The small lift keeps the ribbon from lying in the same plane as the road, where the two would
// flicker.
constexpr float RibbonHeight = 0.05f;  ///< Over the road, which lies at 0.

Ref<SceneObject> AddRibbon(Ref<SceneObject> gps, const std::string& name, Color color) {
    const auto ribbon = gps->AddChild(name);
    ribbon->AddComponent<MeshRenderer>();
    ribbon->AddComponent<AdvancedGPSRenderer>([&](AdvancedGPSRenderer& renderer) {
        renderer.Width = RibbonWidth;
        renderer.Y = RibbonHeight;
        renderer.Color = color;
        renderer.Material = Materials::Translucent();
    });
    return ribbon;
}

/// A band that faces the camera, lifted by half its width so that it stands on the road.
Ref<SceneObject> AddLine(Ref<SceneObject> gps, const std::string& name, Color color) {
    constexpr float Width = 0.8f;
    const auto line = gps->AddChild(name);
    // Half of 0.8 is 0.4, so the band reaches from the ground to 0.8 metres.
    line->SetPosition({0, Width / 2, 0});
    line->AddComponent<LineRenderer>([&](LineRenderer& band) {
        // The points are local to the object, so the lift above applies to them. In world space
        // the object's position would have no effect.
        band.InWorldSpace = false;
        band.StartWidth = band.EndWidth = Width;
        band.StartColor = band.EndColor = color;
    });
    line->AddComponent<SimpleGPSRenderer>();
    return line;
}

}  // namespace

void AddRoadGps(CityStage& stage) {
    const auto gps = stage.Managers->AddChild("Road GPS");
    gps->AddComponent<GPSManager>([&](GPSManager& manager) {
        manager.UseAdvancedLogic = true;
        // Only the job's line carries this flag; the own route keeps the default.
        manager.qwestLine.isQwestLine = true;
        manager.qwestLine.RendererObject = AddRibbon(gps, "Job route", Ui::Palette::Special.WithAlpha(0.75f));
        manager.userMarkLine.RendererObject = AddLine(gps, "Own route", Ui::Palette::Info.WithAlpha(0.75f));
    });
    gps->AddComponent<GPSEnableHelper>();
}

}  // namespace Content
