#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Character::CameraEffects {

/// A timed shake or jolt laid over the camera's pose, fading in and out.
class CameraEffect : public Engine::Component {
public:
    enum class FadeState { FadeIn, Full, FadeOut };

    bool Loop = false;
    float Length = 1.0f;   ///< Seconds, the fades included.
    float FadeIn = 0.5f;   ///< Seconds.
    float FadeOut = 0.5f;  ///< Seconds.
    bool Playing = false;

    virtual void Init();
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}

    void Play();
    void Stop();
    void Delete();
    void PostUpdate();
    /// The camera has been posed again without the disturbance of the last step.
    void ForgetDisturbance() { disturbance = {}; }

    void WhenStarted() override;

protected:
    /// The camera's object.
    Engine::SceneObject& View() const;
    /// Rises to 1 over the fade-in and falls back to 0 over the fade-out.
    float FadeWeight() const;
    /// Turns the camera by these angles in place of those of the frame before.
    void Disturb(Engine::Vec3 angles, Engine::Space space = Engine::Space::World);
    /// Disturbs all three angles with smooth noise.
    void Shake(float size, float speed);

    float timeout = 0.0f;  ///< Seconds since it began.
    float timeoutNormalized = 0.0f;
    float fadeInNormalized = 0.0f;
    float fadeOutNormalized = 0.0f;
    FadeState fadeState = FadeState::FadeIn;
    Engine::Ref<Engine::Camera> engineCamera;

private:
    void UpdateFades();

    Engine::Vec3 disturbance;  ///< Degrees.
};

}  // namespace Game::Character::CameraEffects
