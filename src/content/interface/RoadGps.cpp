#include "content/interface/HudMap.h"
#include "content/kit/Materials.h"
#include "content/ui_kit/Theme.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/gps/AdvancedGPSRenderer.h"
#include "game/ui/gps/GPSEnableHelper.h"
#include "game/ui/gps/GPSManager.h"

namespace Content {

using namespace Engine;
using Game::GPS::AdvancedGPSRenderer;
using Game::GPS::GPSManager;

namespace {

constexpr float RibbonWidth = 2.2f;    ///< Metres: within one lane.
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

}  // namespace

void AddRoadGps(CityStage& stage) {
    const auto gps = stage.Managers->AddChild("Road GPS");
    gps->AddComponent<GPSManager>([&](GPSManager& manager) {
        manager.UseAdvancedLogic = true;
        manager.qwestLine.isQwestLine = true;
        manager.qwestLine.RendererObject = AddRibbon(gps, "Job route", Ui::Palette::Special.WithAlpha(0.75f));
        manager.userMarkLine.RendererObject = AddRibbon(gps, "Own route", Ui::Palette::Info.WithAlpha(0.75f));
    });
    gps->AddComponent<GPSEnableHelper>();
}

}  // namespace Content
