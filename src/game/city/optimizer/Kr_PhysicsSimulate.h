#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Applies the city's physics settings, and brings physics up to date with moved objects on request.
class Kr_PhysicsSimulate : public Engine::Component {
public:
    static int UpdateTransform() { return updateTransform; }
    static void SetUpdateTransform(int value) { updateTransform = value; }

    void WhenStarted() override;
    void EachFrame() override;

private:
    static inline int updateTransform = 0;
};

}  // namespace Kr::Scripts
