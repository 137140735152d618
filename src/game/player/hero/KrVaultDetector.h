/*
 * Declares the detector as a component that is set up through public fields and driven by its
 * owner through a few calls. The definitions, configurations and least step-up depth must be in
 * place before WhenAwake, which derives the probe limits from them once. Later changes to those
 * three do not alter the limits.
 */
#pragma once

#include <vector>

#include <optional>
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/physics/RayHit.h"

namespace Events {
class FeedbackPlayer;
}

namespace Motion {
class EventDefinition;
class MotionAnimator;
class TrajectoryGenerator;
class VaultDefinition;
class VaultDetectionConfig;
}  // namespace Motion

namespace Kr::Scripts {

class KrCharacter;
class KrCharacterController;

/// Measures what lies ahead of the hero and offers him the vault that fits it.
class KrVaultDetector : public Engine::Component {
public:
    std::vector<Engine::Ref<Motion::VaultDefinition>> m_vaultDefinitions;  ///< The first that fits is taken.
    // Only the first entry is used.
    std::vector<Engine::Ref<Motion::VaultDetectionConfig>> m_vaultConfigurations;
    // Also sets how far the probes measure, so that a landing of this depth can be recognised.
    float m_minStepUpDepth = 1.0f;  ///< Metres.
    Engine::LayerMask m_layerMask;
    float m_maxApproachAngle = 60.0f;  ///< Degrees.
    // Optional; played as a vault starts.
    Engine::Ref<::Events::FeedbackPlayer> vaultPlayer;

    void VaultStart(Engine::Ref<Motion::EventDefinition> eventVault);
    bool IsVaulting() const { return m_isVaulting; }
    // Changes the flag alone. Gravity and collision return through EachFrame, which watches for
    // the end of the event only while the flag is true.
    void SetIsVaulting(bool value) { m_isVaulting = value; }
    /// Metres that the probes look ahead.
    float Advance() const { return advance; }
    // The detector itself only shortens or zeroes this value, so a caller has to supply the reach.
    void SetAdvance(float value) { advance = value; }
    float DesiredAdvance() const { return desiredAdvance; }
    // Kept for callers; detection works from advance alone.
    void SetDesiredAdvance(float value) { desiredAdvance = value; }

    void WhenAwake() override;
    void WhenEnabled() override;
    void EachFrame() override;

private:
    struct VaultableProfile;

    const char* FindMissingSetting() const;
    void MeasureLimits();
    bool CanVault() const;
    void Detect();
    /// Degrees between his heading and the face ahead; 0 when there is none.
    float ProbeForward();
    std::optional<Engine::RayHit> ProbeDown(Engine::Vec3 point) const;
    bool CheckCharacterHeightFit(Engine::Vec3 fromPoint, Engine::Vec3 forward) const;
    VaultableProfile AnalyseRise(const Engine::RayHit& top) const;
    VaultableProfile AnalyseDrop(const Engine::RayHit& edge, float offset) const;
    Engine::Ref<Motion::VaultDefinition> ComputeBestVault(const VaultableProfile& profile) const;
    void Offer(const Motion::VaultDefinition& vault, const VaultableProfile& profile, float yaw);
    void SetHeroSolid(bool solid);

    Engine::Ref<Motion::MotionAnimator> motionAnimator;
    Engine::Ref<Motion::TrajectoryGenerator> trajectoryGenerator;
    Engine::Ref<KrCharacterController> mover;
    Engine::Ref<KrCharacter> character;
    Engine::Ref<Motion::VaultDetectionConfig> m_curConfig;

    // The limits over all definitions, in metres.
    float m_minVaultRise = 0.0f;
    // Also the height above a probed point from which the downward casts start.
    float m_maxVaultRise = 0.0f;
    float m_minVaultDepth = 0.0f;
    float m_maxVaultDepth = 0.0f;
    float m_minVaultDrop = 0.0f;
    float m_maxVaultDrop = 0.0f;

    // One more than the number of probes that an analysis makes at most.
    int m_vaultAnalysisIterations = 0;
    bool m_isVaulting = false;
    float advance = 0.0f;
    float desiredAdvance = 0.0f;
};

}  // namespace Kr::Scripts
