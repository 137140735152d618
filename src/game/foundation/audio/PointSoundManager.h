#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/foundation/audio/TypeOfSound.h"

namespace Game::GlobalComponent {

/// Plays one-shot sounds at points of the world through pooled sources.
class PointSoundManager : public Engine::Component {
public:
    struct AudioClipConfig {
        std::string name;
        Engine::Ref<Engine::SceneObject> specificPointSound;  ///< Optional template to play this clip through.
        Engine::Ref<Engine::AudioClip> clip;
        float volume = 0.0f;
        TypeOfSound type{};
    };

    Engine::Ref<Engine::SceneObject> pointSound;  ///< Template with an audio source.
    Engine::Ref<Engine::SceneObject> SamplePointSound3D;
    float Volume = 0.0f;
    std::vector<AudioClipConfig> AudioClips;

    /// Logs an error and gives none when there is no manager.
    static Engine::Ref<PointSoundManager> Instance();

    void PlaySoundAtPoint(Engine::Vec3 position, TypeOfSound type, float factorVolume = 1.0f);
    void PlaySoundAtPoint(Engine::Vec3 position, Engine::Ref<Engine::AudioClip> clip, float soundVolume = 1.0f);
    void PlaySoundAtPoint(Engine::Vec3 position, const std::string& soundName);
    void PlayCustomClipAtPoint(Engine::Vec3 position, Engine::Ref<Engine::AudioClip> clip,
                               Engine::Ref<Engine::SceneObject> soundTemplate);
    void Play3DSoundOnPoint(Engine::Vec3 position, Engine::Ref<Engine::AudioClip> clip);

    void WhenAwake() override;
    void WhenDestroyed() override;

private:
    void Play(Engine::Vec3 position, Engine::Ref<Engine::AudioClip> clip, float volumeFactor,
              Engine::Ref<Engine::SceneObject> soundTemplate);

    static inline Engine::Ref<PointSoundManager> instance;
    float currentVolume = 0.0f;
};

}  // namespace Game::GlobalComponent
