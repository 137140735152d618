#pragma once

namespace Game::GlobalComponent {

/// A component that is set up each time its object leaves the pool, and taken down on its return.
class IInitable {
public:
    virtual ~IInitable() = default;

    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

}  // namespace Game::GlobalComponent
