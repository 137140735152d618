#pragma once

#include "engine/math/Color.h"

namespace Content::Ui {

/// Every colour of the interface: night-blue surfaces, one amber accent, and a few colours that mean something.
namespace Palette {

using Engine::Color;

inline constexpr Color Scrim = Color::Hex(0x060A14, 0.72f);  ///< Dims the world behind a dialog.
inline constexpr Color Glass = Color::Hex(0x0B1220, 0.58f);  ///< Behind whatever lies over the 3D view.
inline constexpr Color Well = Color::Hex(0x0E1526);          ///< Pages, tracks and fields.
inline constexpr Color Panel = Color::Hex(0x1A2540);
inline constexpr Color Card = Color::Hex(0x27365A);
inline constexpr Color Neutral = Color::Hex(0x485C8C);  ///< Buttons of no weight, and lines.

inline constexpr Color Text = Color::Hex(0xF4F7FF);
inline constexpr Color Muted = Color::Hex(0xA3B1D1);
inline constexpr Color Ink = Color::Hex(0x241A05);  ///< Text on bright colours.

inline constexpr Color Accent = Color::Hex(0xFFBE2E);  ///< The main action, and what is selected.
inline constexpr Color Good = Color::Hex(0x35B957);
inline constexpr Color Danger = Color::Hex(0xEB4B4B);
inline constexpr Color Info = Color::Hex(0x3593F0);
inline constexpr Color Special = Color::Hex(0x9B62F2);

inline constexpr Color Money = Color::Hex(0x74E083);
inline constexpr Color Gems = Color::Hex(0x5CD9FF);
inline constexpr Color Health = Color::Hex(0xF2545B);
inline constexpr Color Armour = Color::Hex(0x58A9FF);
inline constexpr Color Stamina = Color::Hex(0xFFD54A);
inline constexpr Color Experience = Color::Hex(0xB088FF);

}  // namespace Palette

struct TextStyle {
    float Size = 30;  ///< Canvas units.
    bool Bold = false;
    Engine::Color Tint = Palette::Text;
};

/// The type scale, for a canvas of 1920 x 1080.
namespace Type {

inline constexpr TextStyle Display{96, true};
inline constexpr TextStyle Title{50, true};
inline constexpr TextStyle Heading{36, true};
inline constexpr TextStyle Strong{30, true};
inline constexpr TextStyle Body{30};
inline constexpr TextStyle Caption{24, false, Palette::Muted};

}  // namespace Type

// Canvas units.
inline constexpr float Gap = 20;            ///< Between neighbours.
inline constexpr float Inset = 36;          ///< Between a window's edge and what it holds.
inline constexpr float ControlHeight = 84;  ///< Large enough for a thumb.
inline constexpr float PillRadius = 64;     ///< More than half of any bar's height, so that its ends are half circles.

}  // namespace Content::Ui
