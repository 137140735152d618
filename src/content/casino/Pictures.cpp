/*
 * Draws the reel symbols and playing cards in code, so they need no image files. Each painting
 * function works in units of a hundredth of the picture's width, with y growing downwards, and
 * later shapes cover earlier ones. SymbolSprite picks a function by the symbol's number, while the
 * card functions start from a shared blank card. PaintSprite takes the name, the pixel size and
 * the function, and gives the sprite.
 */
#include "content/casino/Pictures.h"

#include "content/kit/Palette.h"
#include "content/ui_kit/Painter.h"

namespace Content::Casino {

using namespace Engine;
using Code::Game::Gambles::Pocker::Cards::Card;
using Code::Game::Gambles::Pocker::Cards::Suits;
using Ui::Painter;

namespace {

// Pixels.
constexpr int SymbolSize = 192;
constexpr int CardWidth = 180;
// At 1.8 pixels a unit, 252 pixels make 140 units, which is why the card shapes reach down to 139
// and not 99.
constexpr int CardHeight = 252;

void PaintSeven(Painter& p) {
    const std::vector<Vec2> outline{{20, 14}, {82, 14}, {82, 28}, {55, 88}, {32, 88}, {59, 33}, {20, 33}};
    // The same outline is painted twice, and the wider gold one stays visible as a rim around the
    // red.
    p.Ink(Palette::Gold).Polygon(outline, 6).Ink(Palette::Red, Palette::Red.Shaded(0.7f)).Polygon(outline, 1);
}

void PaintDiamond(Painter& p) {
    p.Ink(Palette::SkyBlue, Palette::Blue).Polygon({{27, 18}, {73, 18}, {93, 42}, {50, 90}, {7, 42}}, 1);
    p.Ink(Palette::White).Line({{9, 42}, {91, 42}}, 2).Line({{28, 19}, {35, 42}, {50, 19}, {65, 42}, {72, 19}}, 2);
    p.Line({{35, 42}, {50, 87}, {65, 42}}, 2);
}

void PaintHorseshoe(Painter& p) {
    constexpr Vec2 Middle{50, 52};
    // The arc runs from 40 to 320 degrees, with 0 at the top, which leaves the gap there. Its ends
    // fall at about (70, 28) and (30, 28), where the two short lines carry on.
    p.Ink(Palette::Purple).Arc(Middle, 31, 40, 320, 19).Line({{70, 28}, {75, 16}}, 15).Line({{30, 28}, {25, 16}}, 15);
    p.Ink(Palette::Cream);
    // Seven nail holes, from 60 to 300 degrees in steps of 40, stop 20 degrees short of either end
    // of the arc.
    for (float angle = 60; angle <= 300; angle += 40) p.Circle(Painter::OnCircle(Middle, 31, angle), 2.8f);
}

void PaintHeart(Painter& p) {
    p.Ink(Palette::Pink).Circle({31, 36}, 22).Circle({69, 36}, 22).Polygon({{17, 51}, {50, 38}, {83, 51}, {50, 86}}, 2);
    p.Ink(Palette::White).Ellipse({26, 29}, {6, 5});
}

void PaintLemon(Painter& p) {
    // Painted first, so that the ellipse, which spans x from 13 to 87, covers all but the two
    // tips.
    p.Ink(Palette::Gold).Line({{11, 56}, {89, 56}}, 13);
    p.Ink(Palette::Yellow, Palette::Gold).Ellipse({50, 56}, {37, 28}).Ink(Palette::Cream).Ellipse({40, 43}, {11, 4});
    p.Ink(Palette::Green).Polygon({{54, 28}, {62, 14}, {82, 12}, {73, 27}}, 2);
}

void PaintCherry(Painter& p) {
    // The stems come before the fruit, whose circles hide their lower ends.
    p.Ink(Palette::Green).Line({{29, 60}, {42, 30}, {60, 12}, {64, 36}, {71, 64}}, 4).Ellipse({74, 14}, {14, 6});
    p.Ink(Palette::Red, Palette::Red.Shaded(0.65f)).Circle({28, 67}, 20).Circle({71, 72}, 20);
    p.Ink(Palette::White).Circle({21, 60}, 4).Circle({64, 65}, 4);
}

Painter& PaintBlankCard(Painter& p) {
    return p.Ink(Palette::White).Box({1, 1}, {99, 139}, 9);
}

}  // namespace

Ref<Sprite> SymbolSprite(Symbol symbol) {
    // The order must match that of Symbol, whose value is the index. A value outside the list
    // makes `at` throw.
    static constexpr std::array Painters{PaintSeven, PaintDiamond, PaintHorseshoe, PaintHeart, PaintLemon, PaintCherry};
    const int index = static_cast<int>(symbol);
    return Ui::PaintSprite(fmt::format("Reel symbol {}", index), SymbolSize, SymbolSize, Painters.at(index));
}

Ref<Sprite> CardFace(Suits suit, int rank) {
    static constexpr std::array Pips{"♥", "♦", "♣", "♠"};
    const std::string pip = Pips.at(static_cast<int>(suit));
    // Ranks below the jack are written as numbers, so 10 takes two characters. From the jack on,
    // the distance picks the letter: 0 gives J and 3 gives A, so a rank above the ace must not be
    // passed.
    const std::string index = rank < Card::Jack ? std::to_string(rank) : std::string(1, "JQKA"[rank - Card::Jack]);
    const Color ink = suit == Suits::Hearts || suit == Suits::Diamonds ? Palette::Red : Palette::Ink;
    // The lambda holds copies of the texts and the colour, so it does not depend on these locals.
    return Ui::PaintSprite("Card " + index + pip, CardWidth, CardHeight, [=](Painter& p) {
        PaintBlankCard(p).Ink(ink).Text({28, 24}, 34, index).Text({78, 22}, 28, pip).Text({50, 90}, 84, pip);
    });
}

Ref<Sprite> CardBack() {
    return Ui::PaintSprite("Card back", CardWidth, CardHeight, [](Painter& p) {
        PaintBlankCard(p).Ink(Palette::Purple, Palette::Navy).Box({6, 6}, {94, 134}, 6);
        p.Ink(Palette::Gold).Ring({50, 70}, 30, 3).Line({{30, 70}, {40, 63}, {50, 76}, {60, 63}, {70, 70}}, 5);
        p.Star({50, 22}, 8, 3.5f).Star({50, 118}, 8, 3.5f);
    });
}

Ref<Sprite> AceOfSpades() {
    return CardFace(Suits::Spades, Card::Ace);
}

}  // namespace Content::Casino
