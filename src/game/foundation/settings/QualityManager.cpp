/*
 * Reads graphics, traffic and camera settings from the profile, writes them back and pushes them
 * to the screen, the camera rig and the traffic. SetQuality is the centre: it runs at the start
 * with the saved values and again on each accepted change, and ends by raising updateQuality for
 * the buttons and sliders. The engine level and the rig's far clip change behind the waiting
 * panel, while the rest takes effect at once. The profile is the shared state, so the order of
 * saving and applying matters.
 */
#include "game/foundation/settings/QualityManager.h"

#include "engine/core/EnumNames.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "game/camera/CameraManager.h"
#include "game/camera/MultiCamera.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/city/traffic/TrafficSlider.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/save/SystemSettingsList.h"
#include "game/foundation/settings/CameraSensitivitySlider.h"
#include "game/foundation/settings/WaitingPanelController.h"

using namespace Engine;
using Game::Character::CameraManager;
using Game::GlobalComponent::SystemSettingsList;
using Game::GlobalComponent::Quality::WaitingPanelController;
using Game::Traffic::TrafficManager;
using Game::Traffic::TrafficSlider;

namespace {

constexpr const char* SensitivityKey = "cameraSensitivity";
constexpr const char* VehiclesKey = "MaxCountVehicles";
constexpr const char* PedestriansKey = "MaxCountPedestrians";
// Lies within the permitted ranges of both vehicles and pedestrians.
constexpr int DefaultTrafficCount = 15;

// Without a camera rig this does nothing; the saved distance is handled separately by
// SetFarClipPlane.
void SetFarClipOfRig(int metres) {
    if (const auto rig = CameraManager::Instance()) rig->EngineCamera->SetFarClipPlane(static_cast<float>(metres));
}

}  // namespace

Ref<QualityManager> QualityManager::Instance() {
    if (!instance) throw std::runtime_error("QualityManager is not initialized");
    return instance;
}

void QualityManager::WhenAwake() {
    instance = this;
    // Cached here, so CustomQualitySettings answers without reading the profile and gives false
    // before this has run.
    customQualitySettings = BaseProfile::ResolveValue(CustomSettingsKey, false);
    SaveCurrentResolutionAsDefault();
}

void QualityManager::WhenStarted() {
    // Applies what was saved, or level 6 with a far clip of 450 in a new profile, and so shows the
    // waiting panel at each start.
    SetQuality(QualityLevel(), FarClipPlane(), true);
    CameraSensitivitySlider::sensitivityValue = CameraSensitivity();
}

int QualityManager::QualityLevel() {
    return BaseProfile::ResolveValue(EnumName(SystemSettingsList::QualityLevel), LowQualityLevelIndex);
}

void QualityManager::SetQualityLevel(int value) {
    BaseProfile::StoreValue(value, EnumName(SystemSettingsList::QualityLevel));
}

int QualityManager::FarClipPlane() {
    return BaseProfile::ResolveValue(EnumName(SystemSettingsList::FarClipPlane), HighQualityClipPlane);
}

void QualityManager::SetFarClipPlane(int metres) {
    BaseProfile::StoreValue(metres, EnumName(SystemSettingsList::FarClipPlane));
}

float QualityManager::CameraSensitivity() {
    return BaseProfile::ResolveValue(SensitivityKey, 1.0f);
}

void QualityManager::SetCameraSensitivity(float value) {
    BaseProfile::StoreValue(value, SensitivityKey);
}

int QualityManager::CountVehicles() {
    return BaseProfile::ResolveValue(VehiclesKey, DefaultTrafficCount);
}

void QualityManager::SetCountVehicles(int count) {
    BaseProfile::StoreValue(std::clamp(count, MinCountVehicles, MaxCountVehicles), VehiclesKey);
    TrafficSlider::UpdteValue();
    if (const auto traffic = FindInScenes<TrafficManager>()) traffic->MaxCountVehicles = count;
}

int QualityManager::CountPedestrians() {
    return BaseProfile::ResolveValue(PedestriansKey, DefaultTrafficCount);
}

void QualityManager::SetCountPedestrians(int count) {
    BaseProfile::StoreValue(std::clamp(count, MinCountPedestrians, MaxCountPedestrians), PedestriansKey);
    TrafficSlider::UpdteValue();
    if (const auto traffic = FindInScenes<TrafficManager>()) traffic->MaxCountPedestrians = count;
}

bool QualityManager::CustomQualitySettings() {
    return customQualitySettings;
}

// Works in one direction only: false is ignored, and once the flag is set further calls skip the
// write.
void QualityManager::SetCustomQualitySettings(bool value) {
    if (!value || customQualitySettings) return;
    customQualitySettings = true;
    BaseProfile::StoreValue(true, CustomSettingsKey);
}

// Saved numbers outside 7 to 9 count as low, so the result can serve as an array index.
QualityManager::QualityLvls QualityManager::QualityLvl() {
    switch (QualityLevel()) {
        case MidQualityLevelIndex:
            return QualityLvls::Mid;
        case HighQualityLevelIndex:
            return QualityLvls::High;
        case UltraQualityLevelIndex:
            return QualityLvls::Ultra;
        default:
            return QualityLvls::Low;
    }
}

void QualityManager::ChangeQuality(QualityLvls lvl, bool setNow) {
    if (lvl < QualityLvls::Low || lvl > QualityLvls::Ultra) return;
    ChangeQuality(LowQualityLevelIndex + static_cast<int>(lvl), setNow);
}

void QualityManager::ChangeQuality(int /*level*/, bool setNow) {
    SetQuality(LowQualityLevelIndex, HighQualityClipPlane, setNow);
}

void QualityManager::SetQuality(int level, int farClip, bool change) {
    if (change) {
        // The values are captured by copy because the callback runs about two seconds later, after
        // this function has returned. Another request before then replaces this one. When change
        // is false, the engine level and the rig keep their present values, although the new ones
        // are still saved below.
        WaitingPanelController::Instance()->StartWaiting([level, farClip] {
            Quality::Current().Level = std::clamp(level, 0, Quality::HighestLevel);
            SetFarClipOfRig(farClip);
        });
    }
    SetResolution(level);
    ChangeTrafficDensity(level);
    // Must come before the next two calls, since both work out the level from the profile and
    // would otherwise apply the previous one.
    SetQualityLevel(level);
    ApplyShaderLOD();
    ApplyMultiCamerasConfig();
    SetFarClipPlane(farClip);
    // Raised after everything is saved, because QualityButton and QualitySlider read the level and
    // the far clip back from the profile.
    updateQuality.Raise();
}

void QualityManager::ChangeCameraCliping(float farClip) {
    // Fractions are dropped, so 299.9 becomes 299. Both the rig and the profile get the whole
    // number, and updateQuality is not raised.
    const int metres = Math::TruncateToInt(farClip);
    SetFarClipOfRig(metres);
    SetFarClipPlane(metres);
}

void QualityManager::ChangeTrafficDensity(int level) {
    const bool isLow = level == LowQualityLevelIndex;
    // The low level writes the minimum of 10 over the saved counts. Other levels apply the saved
    // counts again, so after a spell at low they start from 10.
    SetCountPedestrians(isLow ? MinCountPedestrians : CountPedestrians());
    SetCountVehicles(isLow ? MinCountVehicles : CountVehicles());
}

void QualityManager::SetResolution(int level) {
    // SetQuality is static and may run before a manager has woken, when both resolutions would
    // still be zero.
    SaveCurrentResolutionAsDefault();
    const Resolution chosen = level == LowQualityLevelIndex ? reducedResolution : defaultResolution;
    Screen::SetResolution(chosen.Width, chosen.Height);
}

void QualityManager::ApplyShaderLOD() {
    // Indexed by QualityLvls from Low to Ultra, so a new level needs an entry here.
    constexpr int DetailByLevel[] = {450, 700, 800, 900};
    m_ShaderLod = DetailByLevel[static_cast<int>(QualityLvl())];
    Quality::Current().ShaderDetailLimit = m_ShaderLod;
}

void QualityManager::ApplyMultiCamerasConfig() {
    // The configuration is on for High and Ultra and off for Low and Mid.
    if (const auto rig = CameraManager::Instance()) rig->SetMultiCamerasConfig(QualityLvl() >= QualityLvls::High);
}

void QualityManager::SaveCurrentResolutionAsDefault() {
    // Only the first call gets past this line, so later calls keep the first measurement.
    if (std::exchange(resolutionSaved, true)) return;
    const auto [width, height] = Screen::DisplayResolution();
    defaultResolution = {width, height};
    // With a factor of 0.75, a 1920x1080 display gives 1440x810.
    reducedResolution = {Math::TruncateToInt(width * ResolutionReduceFactor),
                         Math::TruncateToInt(height * ResolutionReduceFactor)};
}
