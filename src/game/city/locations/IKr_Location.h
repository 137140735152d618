#pragma once

namespace Kr::Scripts {

/// Content that is told when its location is switched.
class IKr_Location {
public:
    virtual ~IKr_Location() = default;

    virtual void SetActive(bool value) = 0;
};

}  // namespace Kr::Scripts
