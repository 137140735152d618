#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace Game::GlobalComponent {

/// A zone whose looping sounds play while the player is in it.
class AmbientSoundPoint : public Engine::Component {
public:
    enum class ZoneType { Sphere, Box };

    struct AmbientPoint {
        std::string Name;
        Engine::Ref<Engine::AudioSource> AudioSource;  ///< Taken from the pool at the start.
        float CurrentVolume = 0.0f;
        Engine::Ref<Engine::AudioClip> AmbientSound;
        float MaxVolume = 0.0f;
        float MinVolume = 0.0f;
    };

    static constexpr const char* AmbiantSoundLayerName = "AmbiantSound";
    static constexpr float MuteLerpSpeed = 0.5f;
    static constexpr float DetectTimeOut = 0.5f;  ///< Seconds.
    static constexpr float MuteLerpSensitivity = 0.9f;
    static constexpr float SwithOfset = 20.0f;  ///< Metres.
    static inline bool AllGizmos = false;

    ZoneType CurrZoneType = ZoneType::Sphere;
    float SwitchingDistance = 10.0f;  ///< Metres.
    Engine::Vec3 BoxRect;             ///< Size of a box zone.
    Engine::Ref<Engine::SceneObject> AmbiantPointPrefab;
    std::vector<AmbientPoint> AmbientPoints;
    Engine::Color GizmosColor{0, 1, 1, 1};
    Engine::Ref<Engine::BoxCollider> BoxTrigger;
    bool IsPlaing = false;

    void WhenStarted() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
    void WhenTriggerExits(Engine::Ref<Engine::Collider> other) override;

private:
    void SetUp();
    void AddSource(AmbientPoint& point, int index);
    void AddBoxTrigger();
    void soundChanged(float value);
    Engine::Routine Detect();
    void FollowDistance(float distance);
    bool ShouldMute() const;
    /// One step of the fade towards the low or the high volumes; true once a source is there.
    bool Mute(bool toLow);
    void StartSources();
    void StopSources();
    Engine::Routine SoftStop();

    static inline int ambiantSoundLayer = -1;
    Engine::Ref<Engine::SceneObject> player;
    bool muting = false;
    Engine::RoutineHandle softStop;
    std::vector<Engine::Ref<AmbientSoundPoint>> ambientSoundPoints;
    float currentVolume = 0.0f;
};

}  // namespace Game::GlobalComponent
