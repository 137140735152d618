#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "packages/tween/Ease.h"

namespace Tween {

/// An authored transition that can be played both ways, on real time: a panel that pops up or slides in.
class TweenPlayer : public Engine::Component {
public:
    /// One thing that changes between the start and the end.
    struct Track {
        enum class Kind {
            Scale,
            Alpha,             ///< Of the target's canvas group; the value is in x.
            AnchoredPosition,  ///< Of the target's rectangle.
        };

        Engine::Ref<Engine::SceneObject> Target;
        Kind Changes = Kind::Scale;
        Engine::Vec3 From;
        Engine::Vec3 To;
        Ease Easing = Ease::OutQuadratic;
    };

    std::vector<Track> Tracks;
    float Duration = 0.2f;  ///< Seconds.
    /// Played backward, it has reached the start.
    Engine::Event<> BackArrived;

    /// These go on from the current point.
    void PlayForward() { direction = 1; }
    void PlayBackward() { direction = -1; }
    void Stop() { direction = 0; }
    bool IsPlaying() const { return direction != 0; }

    /// 0 is the start and 1 the end. Setting it changes nothing until the next `Sample`.
    float NormalizedTime() const { return normalizedTime; }
    void SetNormalizedTime(float value) { normalizedTime = Engine::Math::Clamp01(value); }
    /// Applies the tracks at the current point.
    void Sample();

    void EachFrame() override;

private:
    float normalizedTime = 0;
    float direction = 0;
};

}  // namespace Tween
