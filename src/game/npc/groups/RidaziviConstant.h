#pragma once

namespace Kr::Scripts {

/// Names shared by the mission scripts.
struct RidaziviConstant {
    /// Names in the animators of characters that enter vehicles.
    struct Animation {
        static constexpr const char* GetInVehicle = "GetIn";
        static constexpr const char* OpenVehicle = "OpenVehicle";
        static constexpr const char* ForceGet = "ForceGet";
    };
};

}  // namespace Kr::Scripts
