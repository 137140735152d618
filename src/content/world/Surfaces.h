#pragma once

/// What a `SurfaceEnvironment` may be tagged with to get a bullet impact of its own. Anything else gives stone dust.
namespace Content::Surface {

inline constexpr const char* Metal = "Metal";
inline constexpr const char* Wood = "Wood";
inline constexpr const char* Earth = "Earth";

}  // namespace Content::Surface
