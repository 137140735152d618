/*
 * Probes the ground ahead of the hero with ball and ray casts, sorts what it finds into a kind of
 * vault, and hands the character the event of a matching definition. WhenAwake checks the settings
 * and derives from the definitions the limits that set the length and number of the probes.
 * EachFrame then either looks for a vault or waits for the running one to end. Detection only
 * offers; a vault begins when VaultStart is called with an event. The reach, advance, links the
 * frames: probes shorten it, the end of a vault zeroes it, and SetAdvance supplies it.
 */
#include "game/player/hero/KrVaultDetector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "packages/events/FeedbackPlayer.h"
#include "packages/motion/EventDefinition.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/TrajectoryGenerator.h"
#include "packages/motion/VaultDefinition.h"

namespace Kr::Scripts {

using namespace Engine;
using Motion::VaultKind;

namespace {

constexpr float MaxSteeringAngle = 45.0f;  // Degrees.
// Metres.
constexpr float LeastMaxDrop = 5.0f;
constexpr float MinGapWidth = 1.0f;
// Where the headroom is tested, in capsule radii from the ledge.
constexpr float HeadroomAhead = 2.0f;
constexpr float HeadroomAbove = 1.1f;

}  // namespace

/// The measured shape of what lies ahead, in metres.
struct KrVaultDetector::VaultableProfile {
    // Stays Invalid unless an analysis recognises a shape, and ComputeBestVault then returns
    // nothing.
    VaultKind Kind = VaultKind::Invalid;
    float Depth = 0.0f;
    float Rise = 0.0f;
    Vec3 Contact;
};

void KrVaultDetector::WhenAwake() {
    motionAnimator = GetComponentInChildren<Motion::MotionAnimator>();
    trajectoryGenerator = GetComponentInChildren<Motion::TrajectoryGenerator>();
    // On a missing setting the component removes itself before mover, character and the limits are
    // filled in, so the check has to come first.
    if (const char* complaint = FindMissingSetting()) {
        Log::Error("{}", complaint);
        SetEnabled(false);
        Destroy(this);
        return;
    }
    m_curConfig = m_vaultConfigurations.front();
    mover = GetComponentInChildren<KrCharacterController>();
    character = GetComponent<KrCharacter>();
    advance = 0.0f;
    MeasureLimits();
}

const char* KrVaultDetector::FindMissingSetting() const {
    if (m_vaultConfigurations.empty()) {
        return "VaultDetector: Trying to Awake Vault Detector with null or empty vault configurations "
               "(m_vaultConfiguration)";
    }
    if (m_vaultDefinitions.empty()) {
        return "VaultDetector: Trying to Awake Vault Detector with null or empty vault definitions "
               "(m_vaultDefinitions)";
    }
    if (!motionAnimator || !trajectoryGenerator)
        return "VaultDetector: no motion animator or trajectory generator below";
    return nullptr;
}

void KrVaultDetector::MeasureLimits() {
    const float spacing = m_curConfig->ShapeAnalysisSpacing;
    // The extremes are starting values that the first fitting definition replaces.
    m_minVaultRise = m_minVaultDepth = m_minVaultDrop = Math::Largest;
    m_maxVaultRise = -Math::Largest;
    m_maxVaultDepth = m_minStepUpDepth + spacing;
    m_maxVaultDrop = LeastMaxDrop;

    for (const auto& vault : m_vaultDefinitions) {
        if (vault->Kind == VaultKind::StepOff) {
            m_minVaultDrop = std::min(m_minVaultDrop, vault->MinDrop);
            m_maxVaultDrop = std::max(m_maxVaultDrop, vault->MaxDrop);
        } else if (vault->Kind == VaultKind::StepUp || vault->Kind == VaultKind::StepOver) {
            m_minVaultRise = std::min(m_minVaultRise, vault->MinRise);
            m_maxVaultRise = std::max(m_maxVaultRise, vault->MaxRise);
            if (vault->Kind == VaultKind::StepOver) m_maxVaultDepth = std::max(m_maxVaultDepth, vault->MaxDepth);
        } else {
            continue;
        }
        m_minVaultDepth = std::min(m_minVaultDepth, vault->MinDepth);
    }
    // With a least step-up depth of 1 m, a spacing of 0.25 and no deeper step-over, the greatest
    // depth is 1.25, which gives 5 + 1 = 6. Both analyses make one probe fewer, 0 to 4, so Depth
    // can reach 4 * 0.25 = 1 m, just enough for the step-up test in Detect. The spacing must be
    // above zero.
    m_vaultAnalysisIterations = Math::FloorToInt(m_maxVaultDepth / spacing) + 1;
}

void KrVaultDetector::WhenEnabled() {
    m_isVaulting = false;
}

void KrVaultDetector::EachFrame() {
    // An offer lasts one frame: it is withdrawn here and made again only if the probes still find
    // the vault.
    character->SetVaultEventReady(nullptr);
    if (!m_isVaulting) {
        if (CanVault()) Detect();
    } else if (motionAnimator->IsEventComplete()) {
        m_isVaulting = false;
        SetHeroSolid(true);
        // With no reach left, the forward probe finds nothing further off until SetAdvance is
        // called again.
        advance = 0.0f;
    }
}

void KrVaultDetector::VaultStart(Ref<Motion::EventDefinition> eventVault) {
    if (vaultPlayer) vaultPlayer->Play();
    motionAnimator->BeginEvent(eventVault);
    motionAnimator->Matching.PostEventTrajectory = Motion::PostEventTrajectoryMode::Pause;
    // Without gravity and collision the event can carry him over the obstacle; both stay off until
    // EachFrame sees the event complete.
    SetHeroSolid(false);
    m_isVaulting = true;
}

void KrVaultDetector::SetHeroSolid(bool solid) {
    character->SetGravityEnabled(solid);
    mover->SetCollisionEnabled(solid);
}

bool KrVaultDetector::CanVault() const {
    if (character->currentState != KrCharacter::CharacterState::Locomotion || !mover->IsGrounded()) return false;
    const Vec3 stick = trajectoryGenerator->LinearInputVector();
    // A centred stick has no direction to measure, so it is let through before the angle is taken.
    return stick == Vec3::Zero || Vec3::Angle(Object().Forward(), stick) <= MaxSteeringAngle;
}

void KrVaultDetector::Detect() {
    // Must run before probePoint is worked out, because it may shorten advance to the distance of
    // the face ahead.
    const float approachAngle = ProbeForward();
    if (std::abs(approachAngle) > m_maxApproachAngle) return;

    const float radius = m_curConfig->ProbeRadius;
    const Vec3 probePoint = Object().PointToWorld({0.0f, 0.0f, advance});
    const auto hit = Physics::SphereCast({probePoint + Vec3::Up * m_maxVaultRise, Vec3::Down}, radius,
                                         m_maxVaultRise + m_maxVaultDrop, m_layerMask, Triggers::Ignore);
    if (!hit || hit->Distance < Math::Epsilon) return;

    // The probe is a ball, so on level ground it stops a radius early; only the point that it touches tells a rise.
    const bool rises = hit->Distance < m_maxVaultRise - m_minVaultRise && hit->Point.y - probePoint.y >= m_minVaultRise;
    VaultableProfile profile;
    if (rises) {
        if (!CheckCharacterHeightFit(hit->Point, Object().Forward())) return;
        profile = AnalyseRise(*hit);
        if (profile.Kind == VaultKind::StepUp && profile.Depth < m_minStepUpDepth) return;
    } else if (const float offset = (hit->Point - probePoint).Flat().Length(); offset > radius / 2) {
        // On level ground the ball touches right below its centre and offset is near 0, while a
        // ledge is touched off to one side. With a radius of 0.3 m, more than 0.15 m counts as a
        // ledge.
        profile = AnalyseDrop(*hit, offset);
    }

    if (const auto vault = ComputeBestVault(profile)) {
        Offer(*vault, profile, Object().Euler().y + (rises && vault->LineUpWithObstacle ? approachAngle : 0.0f));
    }
}

float KrVaultDetector::ProbeForward() {
    const float radius = m_curConfig->ProbeRadius;
    // The ball's lowest point travels m_minVaultRise above his feet, so anything lower passes
    // beneath it.
    const Ray ahead{Object().Position() + Vec3::Up * (radius + m_minVaultRise), Object().Forward()};
    const auto hit = Physics::SphereCast(ahead, radius, advance, m_layerMask, Triggers::Ignore);
    if (!hit) return 0.0f;
    advance = std::min(advance, hit->Distance);
    return Vec3::SignedAngle(ahead.Direction, -hit->Normal.Flat(), Vec3::Up);
}

std::optional<RayHit> KrVaultDetector::ProbeDown(Vec3 point) const {
    return Physics::Raycast({point + Vec3::Up * m_maxVaultRise, Vec3::Down}, m_maxVaultRise + m_maxVaultDrop,
                            m_layerMask, Triggers::Ignore);
}

bool KrVaultDetector::CheckCharacterHeightFit(Vec3 fromPoint, Vec3 forward) const {
    // With a radius of 0.3 m and a height of 1.8, the ray starts 0.6 m beyond the ledge and 0.33
    // above it, and must be clear for 1.8 m.
    const Vec3 start = fromPoint + (forward * HeadroomAhead + Vec3::Up * HeadroomAbove) * mover->Radius();
    return !Physics::Raycast({start, Vec3::Up}, mover->Height(), m_layerMask, Triggers::Ignore);
}

// Walks forward over the top until the ground falls away; Depth is the length that was still
// level. With a spacing of 0.25, a top 0.6 m deep holds at 0.25 and 0.5 and is lost at 0.75, so
// Depth is 0.5. Finding no ground at all makes it StepOverFall. Neighbouring probes are compared,
// so a gentle slope is no drop.
KrVaultDetector::VaultableProfile KrVaultDetector::AnalyseRise(const RayHit& top) const {
    const float spacing = m_curConfig->ShapeAnalysisSpacing;
    VaultableProfile profile{.Rise = top.Point.y - Object().Position().y, .Contact = top.Point};
    float lastHeight = top.Point.y;
    for (int probe = 0; probe < m_vaultAnalysisIterations - 1; ++probe) {
        profile.Depth = spacing * static_cast<float>(probe);
        const auto hit = ProbeDown(top.Point + Object().Forward() * (profile.Depth + spacing));
        profile.Kind = hit ? VaultKind::StepUp : VaultKind::StepOverFall;
        if (!hit || lastHeight - hit->Point.y > m_minVaultDrop) break;
        lastHeight = hit->Point.y;
    }
    return profile;
}

// Looks first for a drop, whose first landing point becomes the contact, and then for a far bank.
// With a spacing of 0.25, a bank met at probe 3 gives a Depth of 0.75, too narrow for a StepOff. A
// void met before any landing point leaves the profile Invalid.
KrVaultDetector::VaultableProfile KrVaultDetector::AnalyseDrop(const RayHit& edge, float offset) const {
    const float spacing = m_curConfig->ShapeAnalysisSpacing;
    const int lastProbe = m_vaultAnalysisIterations - 2;
    VaultableProfile profile;
    float lastHeight = edge.Point.y;
    bool dropFound = false;
    for (int probe = 0; probe <= lastProbe; ++probe) {
        profile.Depth = spacing * static_cast<float>(probe);
        const auto hit = ProbeDown(Object().PointToWorld({0.0f, 0.0f, advance + offset + profile.Depth + spacing}));
        if (!hit || (dropFound && hit->Point.y - lastHeight > m_minVaultRise)) {
            if (dropFound && profile.Depth > MinGapWidth) profile.Kind = VaultKind::StepOff;
            break;
        }
        if (dropFound) {
            // The lower ground ran on to the end of the probes with no bank in the way, so the gap
            // width need not be tested.
            if (probe == lastProbe) profile.Kind = VaultKind::StepOff;
        } else if (lastHeight - hit->Point.y > m_minVaultDrop) {
            profile.Contact = hit->Point;
            dropFound = true;
        }
        lastHeight = hit->Point.y;
    }
    return profile;
}

Ref<Motion::VaultDefinition> KrVaultDetector::ComputeBestVault(const VaultableProfile& profile) const {
    if (profile.Kind == VaultKind::Invalid) return nullptr;
    for (const auto& vault : m_vaultDefinitions) {
        if (vault->Kind != profile.Kind) continue;
        const bool fits =
            vault->MinDepth <= profile.Depth && vault->MinRise <= profile.Rise && profile.Rise <= vault->MaxRise;
        // Only a StepUp has to fit the depth and rise limits; for other kinds the first definition
        // of that kind is taken. The order of the list therefore decides.
        if (fits || profile.Kind != VaultKind::StepUp) return vault;
    }
    return nullptr;
}

void KrVaultDetector::Offer(const Motion::VaultDefinition& vault, const VaultableProfile& profile, float yaw) {
    Vec3 offset;
    if (vault.OffsetMethod == Motion::ContactOffsetMethod::Offset) offset = vault.ContactOffset;
    if (vault.OffsetMethod == Motion::ContactOffsetMethod::DepthProportion)
        offset = vault.ContactOffset * profile.Depth;

    // The event belongs to the definition and is used again on every offer, so contacts from
    // earlier frames must go before the new one is added.
    vault.Event->ClearContacts();
    vault.Event->AddContact(profile.Contact + Object().DirectionToWorld(offset), yaw);
    character->SetVaultEventReady(vault.Event);
}

}  // namespace Kr::Scripts
