#pragma once

#include "game/player/posing/HandPoint.h"
#include "game/player/posing/ShootinIKHandler.h"

namespace IKanimations {

/// Marks where the left hand grips a gun in play.
class IKPointOnGun : public HandPoint<ShootinIKHandler> {};

}  // namespace IKanimations
