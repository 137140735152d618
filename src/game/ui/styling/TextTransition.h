/*
 * Gives labels their own set of one-bit flags, apart from those for images.
 */
#pragma once

/// Flags for what changes between a label's active and inactive look.
enum class TextTransition { None = 0, ColorTint = 1, TextModify = 2, Animation = 4 };

constexpr TextTransition operator|(TextTransition a, TextTransition b) {
    return static_cast<TextTransition>(static_cast<int>(a) | static_cast<int>(b));
}

class TextTransitionExtension {
public:
    static constexpr bool HasFlag(TextTransition flagContainer, TextTransition flag) {
        // ColorTint with TextModify is 3, which holds 2; but 3 with 4 gives 7, so Animation is
        // absent.
        return (flagContainer | flag) == flagContainer;
    }
    static constexpr bool IsNone(TextTransition flagContainer) { return flagContainer == TextTransition::None; }
};
