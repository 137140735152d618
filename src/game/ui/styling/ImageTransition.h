/*
 * Defines the change flags as single bits, so that they combine with | and are tested with
 * HasFlag.
 */
#pragma once

/// Flags for what changes between an image's active and inactive look.
enum class ImageTransition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 4, Scale = 8 };

constexpr ImageTransition operator|(ImageTransition a, ImageTransition b) {
    return static_cast<ImageTransition>(static_cast<int>(a) | static_cast<int>(b));
}

class ImageTransitionExtension {
public:
    static constexpr bool HasFlag(ImageTransition flagContainer, ImageTransition flag) {
        // True if adding the flag changes nothing: 9 holds 8, but 9 with 2 gives 11. None is
        // always held.
        return (flagContainer | flag) == flagContainer;
    }
    static constexpr bool IsNone(ImageTransition flagContainer) { return flagContainer == ImageTransition::None; }
};
