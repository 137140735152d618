#pragma once

#include "content/people/Clips.h"
#include "content/vehicles/Meshes.h"

// All two-wheelers are built around the one riding pose, so they share their measures.
namespace Content::Vehicles::Bike {

using Engine::Mesh;
using Engine::Ref;
using Engine::Vec3;

inline constexpr float WheelRadius = 0.33f;
inline constexpr Vec3 Saddle{0, People::Seats::SaddleHeight, -0.22f};
inline constexpr Vec3 FrontHub{0, WheelRadius, 0.72f};
inline constexpr Vec3 RearHub{0, WheelRadius, -0.68f};
/// Where the fork turns in the frame.
inline constexpr Vec3 Headstock{0, 0.95f, 0.46f};
inline constexpr Vec3 RightGrip = Saddle + People::Seats::HandlebarHand;
inline constexpr Vec3 RightPeg = Saddle + People::Seats::FootPeg;
inline constexpr Vec3 CrankAxle = Saddle + People::Seats::Crank;

Ref<Mesh> CruiserFrame();
Ref<Mesh> SportFrame();
Ref<Mesh> BicycleFrame();
/// With the handlebar, about `Headstock`.
Ref<Mesh> Fork(float tubeRadius, bool withLamp);
/// About `CrankAxle`.
Ref<Mesh> Cranks();
Ref<Mesh> SpokedWheel();

}  // namespace Content::Vehicles::Bike
