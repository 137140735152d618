/*
 * Turns a graphics level of 0, 1 or 2 into engine settings: resolution, frame rate, physics step,
 * bloom, fog and traffic density. SelectGraphic saves the index in the preferences and applies its
 * row of the level table, and WhenStarted reads the saved index back to set the tab and the
 * physics step. DefaultGraphic rates the device, which decides the level used before one is saved,
 * the tabs on offer and the traffic bias. Between choices, AfterFrame adjusts the draw interval
 * according to the player's input.
 */
#include "game/foundation/settings/PanelSetting.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Device.h"
#include "engine/system/Text.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/settings/ChangeGraphicEvent.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/kit/OmbrixGroupTabKanvi.h"
#include "game/ui/kit/OmbrixTabKanvi.h"
#include "game/ui/kit/UIElement.h"
#include "packages/effects/PostProcessing.h"
#include "packages/effects/Volume.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Bus.h"
#include "packages/input_map/Player.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr const char* LevelKey = "Graphic";
constexpr int LowLevel = 0;
constexpr int MediumLevel = 1;
// Spreads the panel's levels over the engine's own: 0, 1 and 2 become 0, 2 and 4.
constexpr int EngineLevelsPerLevel = 2;
constexpr float ReducedTraffic = 0.5f;
constexpr float HomeFogDensity = 0.003f;
constexpr float SecondsUntilIdle = 0.5f;

struct GraphicLevel {
    int ScreenHeight;
    int FrameRate;
    float ChosenStep;  ///< Seconds of a physics step once the level is chosen.
    float StoredStep;  ///< The same at the start, and after the shop.
    float Bloom;
    std::optional<float> BloomThreshold;
    float FogDensity;
};

// An index other than 0 or 1 gets the high row.
const GraphicLevel& LevelAt(int index) {
    static constexpr GraphicLevel Low{720, 30, 0.02f, 1.0f / 30, 0, std::nullopt, 0.01f};
    static constexpr GraphicLevel Medium{720, 60, 0.0165f, 0.02f, 0, std::nullopt, 0.005f};
    static constexpr GraphicLevel High{1080, 60, 0.02f, 1.0f / 60, 0.2f, 2.0f, 0.003f};
    return index == LowLevel ? Low : index == MediumLevel ? Medium : High;
}

// Until SelectGraphic has saved a level, a device that passes DefaultGraphic starts at medium and
// the rest at low.
int StoredIndex() {
    return Preferences::GetInt(LevelKey, PanelSetting::DefaultGraphic() ? MediumLevel : LowLevel);
}

void Apply(const GraphicLevel& level) {
    // The width follows from the current aspect ratio: 2400x1080 at a height of 720 becomes
    // 1600x720. Multiplying before dividing matters, because the integer division 720 / 1080 alone
    // would give 0.
    Screen::SetResolution(Screen::Width() * level.ScreenHeight / Screen::Height(), level.ScreenHeight);
    Quality::Current().TargetFrameRate = level.FrameRate;
    // Clears an interval that AfterFrame may have left at 2 under the previous level.
    Quality::Current().DrawInterval = 1;
    Time::SetStepLength(level.ChosenStep);
    auto& effects = ::Effects::PostProcessing::Current();
    effects.BloomIntensity = level.Bloom;
    // A level without a threshold of its own keeps the one in force.
    effects.BloomThreshold = level.BloomThreshold.value_or(effects.BloomThreshold);
    const bool isAtHome = HUDManager::GlobalStateGUI() == GlobalStateGUI::HOME;
    // The home screen has one fixed fog density, whatever the level.
    Environment::Current().FogDensity = isAtHome ? HomeFogDensity : level.FogDensity;
}

void SetPostProcessing(bool on) {
    // The camera may be gone already when the home screen goes with its scene.
    const auto camera = GlobalVariables::Instance()->MainCamera();
    if (!camera) return;
    // Inactive ones are searched too, so that effects that were switched off can be found and
    // switched on again.
    if (const auto volume = camera->GetComponentInChildren<::Effects::Volume>(Inactive::Include))
        volume->SetEnabled(on);
}

bool PlayerIsBusy() {
    const InputMap::Player& player = InputMap::Player::Main();
    return Input::TouchCount() > 0 || Input::Held(Key::MouseLeft) || player.Axis("MoveHorizontal") > 0 ||
           player.Axis("MoveVertical") > 0;
}

}  // namespace

// The three figures must hold together: 3500 megabytes or 3 processors are not enough, while a
// texture size of 2048 is. A graphics name containing "mali", in upper or lower case, passes
// whatever the figures say.
bool PanelSetting::DefaultGraphic() {
    constexpr int WeakMegabytes = 3500;
    constexpr int WeakProcessorCount = 3;
    constexpr int NeededTextureSize = 2048;
    const DeviceFacts& device = Device::Facts();
    const bool isStrong = device.MemoryMegabytes > WeakMegabytes && device.ProcessorCount > WeakProcessorCount &&
                          device.MaxTextureSize >= NeededTextureSize;
    return isStrong || Text::Contains(Text::ToLower(device.GraphicsName), "mali");
}

// Reads the stored step, not the chosen one, so medium gives 0.02 here although choosing medium
// sets 0.0165.
float PanelSetting::fixedDeltaTime() {
    return LevelAt(StoredIndex()).StoredStep;
}

void PanelSetting::WhenEnabled() {
    showSettingEvent->Add(this, &PanelSetting::ShowSetting);
}

void PanelSetting::WhenStarted() {
    TrafficBias = DefaultGraphic() ? 1 : ReducedTraffic;
    tabQuality->changeTab(StoredIndex(), true);
    // Set after the tab change, so that the stored step is the one left in force.
    Time::SetStepLength(fixedDeltaTime());
    if (DefaultGraphic()) return;
    // Leaves only the low tab on devices that fail the check.
    for (int index = MediumLevel; index < SizeOf(tabQuality->groupTab); ++index)
        tabQuality->groupTab[index]->Object().SetActive(false);
}

void PanelSetting::AfterFrame() {
    constexpr int IdleSkipPeriod = 4;  // Frames.
    // A reference, so the assignments below change the engine setting itself.
    int& drawInterval = Quality::Current().DrawInterval;
    if (PlayerIsBusy()) {
        drawInterval = 1;
        // Input restarts the countdown, so half a second must pass without it before frames are
        // thinned out.
        timeOut = SecondsUntilIdle;
    } else if (currentIndexSetting == MediumLevel) {
        if (timeOut > 0) {
            timeOut -= Time::Delta();
        } else {
            // Frames whose number divides by 4 set the interval to 2 and the three after them set
            // it back to 1.
            drawInterval = Time::FrameCount() % IdleSkipPeriod == 0 ? 2 : 1;
        }
    }
    // Comes last to overrule the idle branch, so a screen transition keeps the full draw rate.
    if (Transition) drawInterval = 1;
}

void PanelSetting::SelectGraphic(int index) {
    currentIndexSetting = index;
    // Capped for engines set up with fewer than five levels.
    Quality::Current().Level = std::clamp(EngineLevelsPerLevel * index, 0, Quality::HighestLevel);
    Preferences::SetInt(LevelKey, index);
    SetPostProcessing(index > LowLevel);
    // Full traffic needs both a level above low and a device that passes the check; otherwise the
    // bias is 0.5.
    TrafficBias = index != LowLevel && DefaultGraphic() ? 1 : ReducedTraffic;
    Apply(LevelAt(index));
    ::Events::Bus::Raise(ChangeGraphicEvent{index});
}

void PanelSetting::ShowSetting() {
    container->Show();
}

void PanelSetting::CloseSetting() {
    // With an ads manager, closing is handed over as a callback and does not happen here; without
    // one the panel closes at once.
    const auto close = Guarded(this, [this] { container->Close(); });
    if (AdsManager::instance) {
        AdsManager::instance->ShowAdUnit(close, "FA_CloseSettingMenu");
    } else {
        container->Close();
    }
}

void PanelSetting::Hack(bool value) {
    GlobalVariables::Instance()->TestMode = value;
}

}  // namespace Kr::Scripts
