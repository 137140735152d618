#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Content {

/// A yard in which a runner laps a course past a brick wall and a pane of glass, with the camera rig following it.
/// Buttons switch the rig's modes, its collision algorithm, the stacked far camera and the camera effects.
inline constexpr const char* CameraRigSceneName = "CameraRig";

void BuildCameraRigScene();

/// Carries its object round a closed course at an even speed, facing the way it goes.
class CourseRunner : public Engine::Component {
public:
    std::vector<Engine::Vec3> Course;
    float Speed = 5;  ///< Metres per second.
    bool Paused = false;

    void EachStep() override;

private:
    int next = 1;
};

}  // namespace Content
