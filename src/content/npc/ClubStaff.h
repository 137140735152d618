#pragma once

#include <span>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace Content {

/// A dancer for each pole, who steps up to it as the club opens and dances round it. `poles` are the feet of the
/// poles, on the stage, in the club's space.
void AddPoleDancers(Engine::Ref<Engine::SceneObject> club, std::span<const Engine::Vec3> poles);

/// Two guests who sit on a sofa, talking or drinking, while the club is open; the hostess visits them at their table.
/// `sofa` is the middle of the seat's front edge at floor level, facing the table, in the club's space.
void AddClubTable(Engine::Ref<Engine::SceneObject> club, const Engine::Pose& sofa, float seatHeight);

/// The hostess, who dances for a while at each table where guests sit, from table to table.
void AddHostess(Engine::Ref<Engine::SceneObject> club, Engine::Vec3 start);

}  // namespace Content
