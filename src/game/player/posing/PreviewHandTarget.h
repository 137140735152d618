#pragma once

#include "game/player/posing/HandPoint.h"
#include "game/economy/preview/PreviewIKHandler.h"

namespace IKanimations {

/// Marks where the left hand grips a gun in the shop's preview.
class PreviewHandTarget : public HandPoint<PreviewIKHandler> {};

}  // namespace IKanimations
