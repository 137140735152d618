#pragma once

#include "engine/core/EnumNames.h"

/// The part of the body that a garment covers.
enum class ClothesType { Body, Bottom, Head };
BOOST_DESCRIBE_ENUM(ClothesType, Body, Bottom, Head)
