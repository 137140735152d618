#pragma once

#include "game/economy/preview/PreviewIKHandler.h"
#include "game/player/posing/HandPoint.h"

namespace IKanimations {

/// Marks where the left hand grips a gun in the shop's preview.
class PreviewHandTarget : public HandPoint<PreviewIKHandler> {};

}  // namespace IKanimations
