#pragma once

/// The two shapes of a transforming character.
enum class TransformerForm { Robot = 0, Car = 1 };
