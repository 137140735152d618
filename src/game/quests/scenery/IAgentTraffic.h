#pragma once

namespace Kr::Scripts {

/// Hears when its vehicle's autopilot arrives.
class IAgentTraffic {
public:
    virtual ~IAgentTraffic() = default;

    virtual void OnReachDestiny() = 0;
};

}  // namespace Kr::Scripts
