/*
 * The public settings choose what to follow, how and when; the private state carries the smoothed
 * motion from frame to frame.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

/// Keeps its object smoothly on a target.
class SmoothGraphic : public Engine::Component {
public:
    enum class UpdateType { Update, LateUpdate };
    enum class SmoothType { Lerp, SmoothDamp };

    // Left unset, it becomes the object's parent on awake.
    Engine::Ref<Engine::SceneObject> target;
    float lerpSpeed = 20.0f;
    float smoothDampTime = 0.02f;  ///< Seconds.
    bool extrapolatePosition = false;
    // Matters only while enableSmooth is on; direct placement is done in EachFrame.
    UpdateType updateType = UpdateType::Update;
    SmoothType smoothType = SmoothType::Lerp;
    bool enableSmooth = false;

    void ResetCurrentPosition();

    void WhenAwake() override;
    void WhenEnabled() override;
    void EachFrame() override;
    void AfterFrame() override;

private:
    Engine::Vec3 WorldOffset() const;
    void Follow();

    Engine::Ref<Engine::SceneObject> tr;
    // Kept apart from the transform, which a moving parent drags along, so smoothing resumes from
    // the last smoothed place.
    Engine::Vec3 currentPosition;
    Engine::Vec3 localPositionOffset;
    // SmoothDamp's running speed, which has to last between frames.
    Engine::Vec3 refVelocity;
};
