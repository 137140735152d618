#pragma once

#include <cstdint>

namespace Motion {

/// Flags that stretches of an event's clip carry for the game to read.
enum class UserTags : std::uint32_t {
    None = 0,
    GravityOff = 1u << 0,
    CollisionOff = 1u << 1,
    IgnoreRootMotion = 1u << 2,
    ZeroGroundSpeed = 1u << 3,

    // What is striking.
    LeftHand = 1u << 4,
    RightHand = 1u << 5,
    LeftFoot = 1u << 6,
    RightFoot = 1u << 7,
    Weapon = 1u << 8,
};

constexpr UserTags operator|(UserTags a, UserTags b) {
    return static_cast<UserTags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool HasAny(UserTags tags, UserTags wanted) {
    return (static_cast<std::uint32_t>(tags) & static_cast<std::uint32_t>(wanted)) != 0;
}

}  // namespace Motion
