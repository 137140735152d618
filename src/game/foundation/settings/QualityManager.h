/*
 * Offers the graphics settings through static functions backed by the profile, so most can be used
 * without a manager object. The component itself registers the instance, loads the custom flag and
 * applies the saved quality at the start.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/foundation/settings/QualityLvls.h"

/// Keeps the saved graphics settings and applies them.
class QualityManager : public Engine::Component {
public:
    using QualityLvls = Game::GlobalComponent::Quality::QualityLvls;
    using UpdateQuality = Engine::Event<>;

    // The four indexes run on without a gap in the order of QualityLvls, so a level's index is 6
    // plus its value: High is 2 and gives 8. QualityLvl() does the reverse.
    static constexpr int LowQualityLevelIndex = 6;
    static constexpr int MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8;
    static constexpr int UltraQualityLevelIndex = 9;
    static constexpr int LowQualityClipPlane = 180;
    static constexpr int MidQualityClipPlane = 250;
    static constexpr int HighQualityClipPlane = 450;
    static constexpr int UltraQualityClipPlane = 650;
    // The range of the far clip slider, matching the clip distances of the low and ultra levels.
    // SetFarClipPlane does not enforce it.
    static constexpr int MinFarClipPlane = 180;
    static constexpr int MaxFarClipPlane = 650;
    // Saved counts are clamped to these limits, and the minimums are what the low level uses.
    static constexpr int MinCountVehicles = 10;
    static constexpr int MaxCountVehicles = 15;
    static constexpr int MinCountPedestrians = 10;
    static constexpr int MaxCountPedestrians = 20;
    static constexpr float ResolutionReduceFactor = 0.75f;
    static constexpr const char* CustomSettingsKey = "CustomSettings";

    // Raised only at the end of SetQuality; changing the far clip or the traffic counts alone does
    // not raise it.
    static inline UpdateQuality updateQuality;

    /// Throws when there is no manager.
    static Engine::Ref<QualityManager> Instance();

    // Kept in the profile.
    static int QualityLevel();
    static void SetQualityLevel(int value);
    static int FarClipPlane();
    static void SetFarClipPlane(int metres);
    static float CameraSensitivity();
    static void SetCameraSensitivity(float value);
    static int CountVehicles();
    static void SetCountVehicles(int count);
    static int CountPedestrians();
    static void SetCountPedestrians(int count);
    static bool CustomQualitySettings();
    static void SetCustomQualitySettings(bool value);
    static QualityLvls QualityLvl();

    /// Whichever level is asked for, both store the low level with the high far clip.
    static void ChangeQuality(QualityLvls lvl, bool setNow);
    static void ChangeQuality(int level, bool setNow);
    // The level and the clip distance are saved in either case; change decides whether the engine
    // level and the rig follow.
    static void SetQuality(int level, int farClip, bool change);
    static void ChangeCameraCliping(float farClip);

    void WhenAwake() override;
    void WhenStarted() override;

private:
    struct Resolution {
        int Width;
        int Height;
    };

    static void ChangeTrafficDensity(int level);
    static void SetResolution(int level);
    static void ApplyShaderLOD();
    static void ApplyMultiCamerasConfig();
    static void SaveCurrentResolutionAsDefault();

    static inline Engine::Ref<QualityManager> instance;
    // Copy of the saved flag, read on waking.
    static inline bool customQualitySettings = false;
    static inline bool resolutionSaved = false;
    // Both resolutions stay at zero until SaveCurrentResolutionAsDefault has filled them once.
    static inline Resolution defaultResolution{};
    static inline Resolution reducedResolution{};
    static inline int m_ShaderLod = 0;
};
