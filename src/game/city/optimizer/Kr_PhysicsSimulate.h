#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Holds the shared count of requests to update physics poses.
class Kr_PhysicsSimulate : public Engine::Component {
public:
    static int UpdateTransform() { return updateTransform; }
    static void SetUpdateTransform(int value) { updateTransform = value; }

private:
    static inline int updateTransform = 0;
};

}  // namespace Kr::Scripts
