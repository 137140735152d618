#pragma once

#include <string>

#include "engine/core/Component.h"

namespace OmbrixEngine::Timer {

/// A time group, which scales the time of its parent group.
class TimeController : public Engine::Component {
public:
    std::string nameGroup;
    int parent = 0;
    float timScale = 1.0f;

    float TimScale() const { return timScale; }
    void SetTimScale(float value) { timScale = value; }
    float deltaTime() const;
    float getDeltaTime() const;
    static int customParent(int value, const std::string& label);
};

}  // namespace OmbrixEngine::Timer
