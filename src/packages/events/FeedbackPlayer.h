#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Owned.h"
#include "engine/math/Vec3.h"

namespace Events {

/// One thing that the player sees, hears or feels when something happens. It must be over, or handed to something
/// that outlives it, when `Play` returns: its player may go back to a pool straight afterwards.
class Feedback : public Engine::Referent {
public:
    /// An intensity of 1 is the normal strength.
    virtual void Play(Engine::Vec3 position, float intensity) = 0;
};

/// Plays a list of feedbacks together, also while its object is inactive.
///
///     player->Feedbacks.push_back(Events::SoundFeedback(crashClip));
///     player->Feedbacks.push_back(Events::CallFeedback([shaker](Vec3 at, float intensity) { ... }));
class FeedbackPlayer : public Engine::Component {
public:
    std::vector<Engine::Owned<Feedback>> Feedbacks;

    /// At the player's own position.
    void Play();
    void PlayAt(Engine::Vec3 position, float intensity = 1.0f);
};

/// A sound at the point.
class SoundFeedback : public Feedback {
public:
    explicit SoundFeedback(Engine::Ref<Engine::AudioClip> clip, float volume = 1.0f) : Clip(clip), Volume(volume) {}

    Engine::Ref<Engine::AudioClip> Clip;
    float Volume = 1.0f;

    void Play(Engine::Vec3 position, float intensity) override;
};

/// A short-lived copy of a template at the point: sparks, dust.
class SpawnFeedback : public Feedback {
public:
    SpawnFeedback(Engine::Ref<Engine::SceneObject> original, float lifetime) : Original(original), Lifetime(lifetime) {}

    Engine::Ref<Engine::SceneObject> Original;
    float Lifetime = 1.0f;  ///< Seconds of game time.

    void Play(Engine::Vec3 position, float intensity) override;
};

/// Whatever content binds, such as a camera shake. The function captures only `Ref`s and values.
class CallFeedback : public Feedback {
public:
    explicit CallFeedback(std::function<void(Engine::Vec3, float)> call) : Call(std::move(call)) {}

    std::function<void(Engine::Vec3, float)> Call;

    void Play(Engine::Vec3 position, float intensity) override { Call(position, intensity); }
};

}  // namespace Events
