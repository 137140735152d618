#pragma once

namespace Game::GlobalComponent {

/// A pooled component that is told the instance id of the template it was copied from.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    virtual int InstanceID() const = 0;
    virtual void SetInstanceID(int value) = 0;
};

}  // namespace Game::GlobalComponent
