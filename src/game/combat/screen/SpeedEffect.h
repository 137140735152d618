#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Lines that rush past the view when the hero is fast.
class SpeedEffect : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> m_SpeedEffectCamera;
    Engine::Ref<Engine::SceneObject> m_RootLines;
    std::vector<Engine::Ref<Engine::SceneObject>> lines;
    float minZPos = -8.0f;
    float maxZPos = -4.0f;
    float lineLocalZPos = 10.0f;
    float deltaZ = 0.5f;
    float deltaRot = 0.5f;                 ///< Degrees.
    float velocityForMaxEffect = 20.0f;    ///< Metres per second.
    float velocityForEnableEffect = 5.0f;  ///< Metres per second.

    void WhenStarted() override;
    void EachFrame() override;

private:
    float velForMaxEffectSqr = 0.0f;
    float velForEnableEffectSqr = 0.0f;
    float currentPlayerVelSqr = 0.0f;
};
