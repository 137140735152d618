/*
 * Runs the life of a timed effect: registration, play, the clock and its fades, and then the
 * subclass's OnUpdate. EffectManager calls PostUpdate only while Playing is set. Shake scales its
 * noise by the fade weight and hands the angles to Disturb, which turns the camera. Init has to
 * find the camera before anything goes through View.
 */
#include "game/camera/effects/CameraEffect.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/SmoothRandom.h"
#include "game/camera/utils/Interpolation.h"
#include "game/foundation/registry/GlobalVariables.h"

namespace Game::Character::CameraEffects {

using namespace Engine;

using Utils::Interpolation;

void CameraEffect::WhenStarted() {
    // An effect made by EffectManager::Create is already registered and initialised by now.
    // Registering it again would step it twice a frame.
    if (engineCamera) return;
    EffectManager::Instance()->Register(this);
    Init();
}

void CameraEffect::Init() {
    Playing = false;
    engineCamera = Kr::Scripts::GlobalVariables::Instance()->MainCamera();
}

void CameraEffect::Play() {
    timeout = 0;
    disturbance = {};
    Playing = true;
    // Neither fade may outlast the effect. The two can still overlap, and UpdateFades then lets
    // the fade-out win.
    FadeIn = Math::Clamp(FadeIn, 0, Length);
    FadeOut = Math::Clamp(FadeOut, 0, Length);
    OnPlay();
}

void CameraEffect::Stop() {
    Playing = false;
    OnStop();
}

void CameraEffect::Delete() {
    EffectManager::Instance()->Delete(this);
}

void CameraEffect::PostUpdate() {
    timeout += Time::Delta();
    timeoutNormalized = Math::InverseLerp(0, Length, timeout);
    UpdateFades();
    if (timeout > Length) {
        if (Loop) {
            Play();
        } else {
            Stop();
        }
    }
    OnUpdate();
}

void CameraEffect::UpdateFades() {
    fadeInNormalized = Math::InverseLerp(0, FadeIn, timeout);
    // With Length 1 and FadeOut 0.5, this stays at 0 until 0.5 seconds and reaches 0.5 at 0.75
    // seconds.
    fadeOutNormalized = Math::InverseLerp(Length - FadeOut, Length, timeout);
    if (fadeOutNormalized > 0) {
        fadeState = FadeState::FadeOut;
    } else {
        fadeState = timeout < FadeIn ? FadeState::FadeIn : FadeState::Full;
    }
}

SceneObject& CameraEffect::View() const {
    return engineCamera->Object();
}

float CameraEffect::FadeWeight() const {
    if (fadeState == FadeState::FadeIn) return Interpolation::LerpS3(0.0f, 1.0f, 1 - fadeInNormalized);
    if (fadeState == FadeState::FadeOut) return Interpolation::LerpS2(1.0f, 0.0f, fadeOutNormalized);
    return 1;
}

void CameraEffect::Disturb(Vec3 angles, Space space) {
    // The exchange stores the new angles and yields the old ones, so only the difference is added:
    // going from 3 to 5 degrees turns the camera by 2.
    const Vec3 change = angles - std::exchange(disturbance, angles);
    if (space == Space::World) {
        View().SetEuler(View().Euler() + change);
    } else {
        View().SetLocalEuler(View().LocalEuler() + change);
    }
}

void CameraEffect::Shake(float size, float speed) {
    Disturb(SmoothRandom::GetVector3(speed) * (size * FadeWeight()));
}

}  // namespace Game::Character::CameraEffects
