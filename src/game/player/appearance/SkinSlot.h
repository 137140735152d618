#pragma once

#include "engine/core/EnumNames.h"

namespace Game::Items {

/// The places on a model that can be dressed: meshes below 100, accessory mounts from 100.
enum class SkinSlot {
    Head,
    Face,
    Body,
    Arms,
    Forearms,
    Hands,
    Thighs,
    Shins,
    Foots,
    ExternalBody,
    ExternalFoots,
    ExternalForearms,
    Hat = 100,
    Glass,
    Mask,
    LeftBracelet,
    RightBracelet,
    LeftHuckle,
    RightHuckle,
    LeftPalm,
    RightPalm,
    LeftToe,
    RightToe,
};
BOOST_DESCRIBE_ENUM(SkinSlot, Head, Face, Body, Arms, Forearms, Hands, Thighs, Shins, Foots, ExternalBody,
                    ExternalFoots, ExternalForearms, Hat, Glass, Mask, LeftBracelet, RightBracelet, LeftHuckle,
                    RightHuckle, LeftPalm, RightPalm, LeftToe, RightToe)

}  // namespace Game::Items
