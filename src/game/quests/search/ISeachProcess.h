#pragma once

namespace Game::GlobalComponent::Qwest {

/// A search that is refreshed while a task runs.
class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;

    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

}  // namespace Game::GlobalComponent::Qwest
