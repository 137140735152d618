#pragma once

namespace Culvane {

/// A component that its object's optimizer updates each frame.
class IOptimizer {
public:
    virtual ~IOptimizer() = default;

    virtual void OptimizerUpdate(float deltaTime) = 0;
};

}  // namespace Culvane
