#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace Game::Character::CharacterController {

/// Moves and turns objects to a world pose over time.
class Tweener : public Engine::Component {
public:
    using OnFinish = std::function<void()>;

    struct Tween {
        virtual ~Tween() = default;
        virtual void Update() = 0;
        /// Runs the clock for one step and gives the share of the way covered.
        float Advance();

        Engine::Ref<Engine::SceneObject> Transform;
        float Time = 0.0f;     ///< Seconds in all.
        float Timeout = 0.0f;  ///< Seconds so far.
        OnFinish callback;
    };

    struct TweenPos : Tween {
        void Update() override;

        Engine::Vec3 TargetPos;
        Engine::Vec3 StartPos;
    };

    struct TweenRot : Tween {
        void Update() override;

        Engine::Quat TargetRot;
        Engine::Quat StartRot;
    };

    static Engine::Ref<Tweener> Instance();

    void MoveTo(Engine::Ref<Engine::SceneObject> transform, Engine::Vec3 targetPos, float time, OnFinish callback = {});
    void RotateTo(Engine::Ref<Engine::SceneObject> transform, Engine::Quat targetRot, float time,
                  OnFinish callback = {});

    void WhenAwake() override;
    void EachStep() override;

private:
    void Start(std::shared_ptr<Tween> tween, Engine::Ref<Engine::SceneObject> transform, float time, OnFinish callback);

    static inline Engine::Ref<Tweener> instance;
    std::vector<std::shared_ptr<Tween>> tweens;
    std::vector<std::shared_ptr<Tween>> finishedTweens;
};

}  // namespace Game::Character::CharacterController
