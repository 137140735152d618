#pragma once

namespace Kr::Scripts {

/// A component on the hero's object that has to react to his death.
class IHealthControl {
public:
    virtual ~IHealthControl() = default;

    virtual void OnDie() = 0;
};

}  // namespace Kr::Scripts
