/*
 * A pair of whole numbers with vector arithmetic, compared by value.
 */
#pragma once

#include <array>

/// A cell of a grid.
struct Pos {
    int x = 0;
    int y = 0;

    // Only declared here, because the struct cannot hold constexpr objects of its own type while
    // it is incomplete.
    static const Pos Zero, None;

    constexpr std::array<int, 2> ToVector2Int() const { return {x, y}; }

    constexpr Pos operator+(Pos other) const { return {x + other.x, y + other.y}; }
    constexpr Pos operator-(Pos other) const { return {x - other.x, y - other.y}; }
    constexpr Pos operator*(int factor) const { return {x * factor, y * factor}; }
    friend constexpr Pos operator*(int factor, Pos pos) { return pos * factor; }
    bool operator==(const Pos&) const = default;
};

inline constexpr Pos Pos::Zero{0, 0};
// An ordinary value to the operators: None + Pos{1, 1} equals Zero.
inline constexpr Pos Pos::None{-1, -1};
