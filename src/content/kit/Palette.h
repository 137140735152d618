/*
 * Compile-time colour constants, with arrays of alternatives for walls, skin and hair. Everything
 * is constexpr, so nothing has to be set up at start-up or in a given order. The named colours
 * come before the arrays because the first array reuses some of them. Nothing can change at run
 * time: a new value takes effect once the code that includes it is compiled again.
 */
#pragma once

#include <array>

#include "engine/math/Color.h"

/// The colours of the world. Models take theirs from here, with `Shaded` for variety, so that all fits together.
namespace Content::Palette {

using Engine::Color;

// Neutrals.
constexpr Color White = Color::Hex(0xF4F2EC);
constexpr Color Cream = Color::Hex(0xF0E2C0);
constexpr Color Silver = Color::Hex(0xC3C9D0);
constexpr Color Steel = Color::Hex(0x8893A0);
constexpr Color Slate = Color::Hex(0x59626F);
constexpr Color Charcoal = Color::Hex(0x363B45);
constexpr Color Ink = Color::Hex(0x1E2129);

// Accents.
constexpr Color Red = Color::Hex(0xDC4438);
constexpr Color Orange = Color::Hex(0xF28A2E);
constexpr Color Yellow = Color::Hex(0xF7C93B);
constexpr Color Lime = Color::Hex(0x9CCB45);
constexpr Color Green = Color::Hex(0x3DA35D);
constexpr Color Teal = Color::Hex(0x25A9A4);
constexpr Color SkyBlue = Color::Hex(0x62B6EA);
// The digits run red, green, blue, two for each: 0x2F6FD0 is 47 red, 111 green and 208 blue.
constexpr Color Blue = Color::Hex(0x2F6FD0);
constexpr Color Navy = Color::Hex(0x26386B);
constexpr Color Purple = Color::Hex(0x8655C4);
constexpr Color Pink = Color::Hex(0xEE7CA8);
constexpr Color Brown = Color::Hex(0x7A5238);
constexpr Color Olive = Color::Hex(0x66733F);
constexpr Color Gold = Color::Hex(0xE9B52C);

// The ground and what grows on it.
constexpr Color Asphalt = Color::Hex(0x686B74);
constexpr Color RoadPaint = Color::Hex(0xEDEAE0);
constexpr Color Pavement = Color::Hex(0xC2BDB2);
constexpr Color Kerb = Color::Hex(0xDAD6CC);
constexpr Color Grass = Color::Hex(0x7DB654);
constexpr Color Leaves = Color::Hex(0x4F9E48);
constexpr Color Bark = Color::Hex(0x7B5A3E);
constexpr Color Sand = Color::Hex(0xE6D3A0);
constexpr Color Water = Color::Hex(0x3B9FD0);

// What things are made of.
constexpr Color Brick = Color::Hex(0xBC6650);
constexpr Color Concrete = Color::Hex(0xB3B4B2);
constexpr Color Wood = Color::Hex(0xB5854F);
constexpr Color Roof = Color::Hex(0x777B85);
constexpr Color Window = Color::Hex(0x5C8DB5);
constexpr Color DarkGlass = Color::Hex(0x2C425A);
constexpr Color Rubber = Color::Hex(0x25272D);
constexpr Color Lamp = Color::Hex(0xFFF4C8);

constexpr Color Zenith = Color::Hex(0x3F8FE6);
constexpr Color Horizon = Color::Hex(0xCFE6F5);

// Element type and count are deduced from the list, so an entry can be added without keeping a
// size in step. The first four follow their named colours when those are changed; the last four
// exist only here.
constexpr std::array Facades{Cream,
                             Brick,
                             White,
                             Concrete,
                             Color::Hex(0xE8B98A),
                             Color::Hex(0xA9CBB7),
                             Color::Hex(0x9DB8D6),
                             Color::Hex(0xE3A79B)};
// Runs from light to dark; keep that order when adding one.
constexpr std::array SkinTones{Color::Hex(0xF6D0B0), Color::Hex(0xE5B189), Color::Hex(0xC48A5E), Color::Hex(0x94603C),
                               Color::Hex(0x65402A)};
// Runs from near black through browns to fair, with grey last, so the order is not a plain scale
// of brightness.
constexpr std::array HairTones{Color::Hex(0x231D1B), Color::Hex(0x56371F), Color::Hex(0xA2552B), Color::Hex(0xDDB866),
                               Color::Hex(0xB9B9BB)};

}  // namespace Content::Palette
