/*
 * Draws pictograms from simple shapes on a sheet 100 units wide, with y running down, and hands
 * them out as sprites kept by name. `PaintIcon` holds the drawings, and `IconSprite` and
 * `BadgeSprite` wrap it in a callback that `PaintSprite` gives to a lazily made texture. The
 * painter carries its ink, outline and erase mode from one call to the next, so the order of calls
 * within a case is part of the drawing. `RegisterTextIcons` passes a few of the sprites on to the
 * text layout under short names.
 */
#include "content/ui_kit/Icons.h"

#include <fmt/core.h>

#include "content/ui_kit/Painter.h"
#include "content/ui_kit/Theme.h"
#include "engine/ui/TextLayout.h"

namespace Content::Ui {

using namespace Engine;

namespace {

// A unit is 1.28 pixels at this size. The drawings are given in units, so another value changes
// how fine they are but not their shapes.
constexpr int IconPixels = 128;
// The middle of a square sheet, whatever its pixel count.
constexpr Vec2 Mid{50, 50};

// Expects a fresh painter, since a case sets only what it changes. Overlapping parts in one ink
// merge into one silhouette; after `Erase()` the same shapes cut holes in what is already there,
// until `Ink()` ends that. There is no default case, so an icon added to the enum without a case
// here gives an empty picture.
void PaintIcon(Painter& p, Icon icon) {
    switch (icon) {
        case Icon::Play:
            // A polygon's rounding goes outwards: with 6 units of it, the tip at x = 80 reaches 86
            // in the picture.
            p.Polygon({{32, 20}, {80, 50}, {32, 80}}, 6);
            break;
        case Icon::Pause:
            // A box's rounding stays within its corners, unlike a polygon's, so the bars are
            // exactly 21 units wide with 14 between them.
            p.Box({22, 16}, {43, 84}, 5).Box({57, 16}, {78, 84}, 5);
            break;
        case Icon::Close:
            // Lines end in half discs that reach past their points. At a thickness of 15 the cross
            // spans 24 - 7.5 = 16.5 to 83.5.
            p.Line({{24, 24}, {76, 76}}, 15).Line({{76, 24}, {24, 76}}, 15);
            break;
        case Icon::Check:
            p.Line({{18, 53}, {40, 75}, {82, 28}}, 15);
            break;
        case Icon::Plus:
            p.Line({{50, 20}, {50, 80}}, 16).Line({{20, 50}, {80, 50}}, 16);
            break;
        case Icon::Minus:
            p.Line({{20, 50}, {80, 50}}, 16);
            break;
        case Icon::Left:
            // Left and right mirror each other about x = 50, so 63 and 33 here become 37 and 67
            // there.
            p.Line({{63, 20}, {33, 50}, {63, 80}}, 15);
            break;
        case Icon::Right:
            p.Line({{37, 20}, {67, 50}, {37, 80}}, 15);
            break;
        case Icon::Up:
            p.Line({{20, 63}, {50, 33}, {80, 63}}, 15);
            break;
        case Icon::Down:
            p.Line({{20, 37}, {50, 67}, {80, 37}}, 15);
            break;
        case Icon::Menu:
            for (float y : {26.0f, 50.0f, 74.0f}) p.Line({{18, y}, {82, y}}, 12);
            break;
        case Icon::Settings:
            // Eight teeth, at 0 to 315 degrees. Each starts at the centre, and its round end
            // reaches 35 + 9 = 44 units out.
            for (float angle = 0; angle < 360; angle += 45) p.Line({Mid, Painter::OnCircle(Mid, 35, angle)}, 18);
            // The disc of 32 fills the gaps between the spokes, so only their ends show as teeth.
            // The hole has to come last to cut through both.
            p.Circle(Mid, 32).Erase().Circle(Mid, 14);
            break;
        case Icon::Home:
            // The door runs on to 95, past the wall's bottom at 88, so its lower rounded corners
            // fall outside and it stands open at the foot.
            p.Polygon({{50, 13}, {90, 50}, {10, 50}}, 3).Box({22, 46}, {78, 88}, 4).Erase().Box({42, 60}, {58, 95}, 3);
            break;
        case Icon::Info:
            p.Circle(Mid, 44).Erase().Circle({50, 29}, 7).Line({{50, 48}, {50, 73}}, 12);
            break;
        case Icon::Question:
            // Text obeys the erase mode too, so the question mark is a hole in the disc.
            p.Circle(Mid, 44).Erase().Text(Mid, 72, "?");
            break;
        case Icon::Warning:
            p.Polygon({{50, 14}, {89, 82}, {11, 82}}, 6).Erase().Line({{50, 36}, {50, 58}}, 10).Circle({50, 74}, 6);
            break;
        case Icon::Lock:
            // The shackle is an outlined box whose corner radius, 19, is half its width of 38,
            // which makes its top a half circle. `Outline(0)` must come before the body, or the
            // body would be a hollow frame; the body then covers the shackle's lower end.
            p.Outline(10)
                .Box({31, 13}, {69, 70}, 19)
                .Outline(0)
                .Box({18, 44}, {82, 92}, 9)
                .Erase()
                .Circle({50, 63}, 7)
                .Line({{50, 63}, {50, 77}}, 7);
            break;
        case Icon::Clock:
            // Both hands are one line that bends at the centre, so their joint is round.
            p.Ring(Mid, 39, 10).Line({{50, 28}, Mid, {66, 61}}, 9);
            break;
        case Icon::Calendar:
            p.Box({12, 18}, {88, 90}, 9)
                .Line({{32, 10}, {32, 22}}, 9)
                .Line({{68, 10}, {68, 22}}, 9)
                .Erase()
                .Box({20, 40}, {80, 82}, 3);
            // `Ink()` ends the erasing, so the tick is painted in the page that was just cut out.
            // Without it the tick would vanish.
            p.Ink(Color::White).Line({{35, 61}, {46, 72}, {66, 51}}, 8);
            break;
        case Icon::Sound:
            // Angles run clockwise from the top, so ranges centred on 90 degrees put the sound
            // waves on the right of the speaker.
            p.Polygon({{12, 39}, {28, 39}, {48, 20}, {48, 80}, {28, 61}, {12, 61}}, 3)
                .Arc(Mid, 19, 50, 130, 8)
                .Arc(Mid, 36, 45, 135, 8);
            break;
        case Icon::Music:
            // Each stem is flush with the right side of its note: 27 + 14 and 37 + 4 are both 41,
            // and 71 + 14 and 81 + 4 are both 85.
            p.Circle({27, 76}, 14)
                .Circle({71, 68}, 14)
                .Line({{37, 76}, {37, 24}}, 8)
                .Line({{81, 68}, {81, 16}}, 8)
                .Polygon({{35, 20}, {83, 11}, {83, 27}, {35, 36}}, 2);
            break;
        case Icon::Radio:
            p.Box({10, 36}, {90, 86}, 8)
                .Line({{26, 36}, {74, 13}}, 6)
                .Erase()
                .Circle({34, 61}, 14)
                .Line({{60, 53}, {78, 53}}, 6)
                .Line({{60, 69}, {78, 69}}, 6);
            break;
        case Icon::Video:
            p.Box({8, 20}, {92, 80}, 12).Erase().Polygon({{41, 36}, {65, 50}, {41, 64}}, 3);
            break;
        case Icon::Camera:
            p.Box({8, 28}, {92, 84}, 10).Box({33, 16}, {67, 40}, 7).Erase().Ring({50, 55}, 16, 7);
            break;
        case Icon::Eye:
            p.Ellipse(Mid, {45, 28}).Erase().Ring(Mid, 16, 9);
            break;
        case Icon::Globe:
            // The outline turns the circle and the ellipse into rings. It is set back to 0 for the
            // two parallels, which would otherwise be drawn as hollow strokes.
            p.Outline(7)
                .Circle(Mid, 40)
                .Ellipse(Mid, {18, 40})
                .Outline(0)
                .Line({{14, 37}, {86, 37}}, 6)
                .Line({{14, 63}, {86, 63}}, 6);
            break;
        case Icon::Chat:
            // The tail starts at y = 66, above the bubble's bottom at 70, so no seam shows. The
            // erase mode set here is what makes the dots in the loop below holes.
            p.Box({8, 14}, {92, 70}, 14).Polygon({{26, 66}, {50, 66}, {26, 88}}, 2).Erase();
            for (float x : {30.0f, 50.0f, 70.0f}) p.Circle({x, 42}, 6);
            break;
        case Icon::Cart:
            p.Line({{8, 16}, {21, 16}, {34, 66}, {80, 66}}, 8)
                .Polygon({{26, 28}, {88, 28}, {80, 53}, {32, 53}}, 3)
                .Circle({39, 83}, 8)
                .Circle({73, 83}, 8);
            break;
        case Icon::Gift:
            // The ribbon is a gap 10 units wide through lid and box. It starts at the lid's top,
            // 32, and runs past the bottom at 91 to leave no sliver there.
            p.Box({10, 32}, {90, 50}, 4)
                .Box({17, 55}, {83, 91}, 4)
                .Ring({37, 20}, 9, 7)
                .Ring({63, 20}, 9, 7)
                .Erase()
                .Box({45, 32}, {55, 95});
            break;
        case Icon::Trophy:
            p.Ring({24, 32}, 13, 7)
                .Ring({76, 32}, 13, 7)
                .Box({27, 10}, {73, 40}, 3)
                .Circle({50, 39}, 23)
                .Box({44, 56}, {56, 82})
                .Box({28, 78}, {72, 91}, 4);
            break;
        case Icon::Crown:
            p.Polygon({{11, 28}, {33, 48}, {50, 18}, {67, 48}, {89, 28}, {80, 68}, {20, 68}}, 3)
                .Box({17, 76}, {83, 87}, 4);
            break;
        case Icon::Star:
            p.Star({50, 54}, 42, 20, 5, 4);
            break;
        case Icon::Heart:
            // The lower part's corner at 17, 50 lies 19.8 units from the left circle's centre.
            // With its rounding of 2 it comes to 21.8, just within the radius of 22, so the
            // outline passes smoothly from one to the other.
            p.Circle({31, 36}, 22).Circle({69, 36}, 22).Polygon({{17, 50}, {50, 36}, {83, 50}, {50, 86}}, 2);
            break;
        case Icon::Shield:
            p.Polygon({{50, 11}, {83, 22}, {81, 54}, {70, 74}, {50, 89}, {30, 74}, {19, 54}, {17, 22}}, 4);
            break;
        case Icon::Bolt:
            p.Polygon({{60, 8}, {22, 56}, {46, 56}, {40, 92}, {78, 42}, {54, 42}}, 2);
            break;
        case Icon::Flame:
            // A smaller flame is cut out of the large one. The hole ends at 73 + 12 = 85 and the
            // flame at 92, which leaves a base 7 units thick.
            p.Circle({50, 63}, 29)
                .Polygon({{24, 51}, {33, 30}, {41, 40}, {54, 7}, {77, 52}}, 1)
                .Erase()
                .Circle({50, 73}, 12)
                .Polygon({{39, 68}, {51, 49}, {61, 68}});
            break;
        case Icon::Skull:
            // The two gaps between the teeth run to 94, past the jaw's bottom at 91, so they are
            // open below.
            p.Ellipse({50, 42}, {37, 34})
                .Box({30, 60}, {70, 91}, 7)
                .Erase()
                .Circle({35, 47}, 10)
                .Circle({65, 47}, 10)
                .Polygon({{50, 58}, {55, 68}, {45, 68}}, 1)
                .Line({{43, 80}, {43, 94}}, 4)
                .Line({{57, 80}, {57, 94}}, 4);
            break;
        case Icon::Medkit:
            // As with the lock, the outline is for the handle alone and has to be off before the
            // case is drawn. The two crossed boxes cut a plus into it.
            p.Outline(7)
                .Box({35, 15}, {65, 40}, 6)
                .Outline(0)
                .Box({8, 28}, {92, 87}, 10)
                .Erase()
                .Box({44, 40}, {56, 76}, 2)
                .Box({32, 52}, {68, 64}, 2);
            break;
        case Icon::Upgrade:
            p.Line({{22, 46}, {50, 20}, {78, 46}}, 14).Line({{22, 78}, {50, 52}, {78, 78}}, 14);
            break;
        case Icon::Wrench:
            // The slot that opens the jaw starts near the head's centre and ends about 35 units
            // from it, well outside the radius of 24, so it breaks through the edge.
            p.Line({{20, 80}, {62, 38}}, 18).Circle({67, 33}, 24).Erase().Line({{69, 31}, {92, 8}}, 18);
            break;
        case Icon::Dice:
            p.Box({12, 12}, {88, 88}, 16).Erase().Circle(Mid, 7.5f);
            // Starting at 45 degrees puts the pips in the corners, 27 x 0.707 = 19 units from the
            // middle each way. With the one above they show a five. They are holes, as the erase
            // mode is still on.
            for (float angle = 45; angle < 360; angle += 90) p.Circle(Painter::OnCircle(Mid, 27, angle), 7.5f);
            break;
        case Icon::Wheel:
            p.Ring(Mid, 42, 7).Circle(Mid, 7);
            // Four wedges of 45 degrees with gaps as wide between them.
            for (float angle = 0; angle < 360; angle += 90) p.Sector(Mid, 35, angle, angle + 45);
            break;
        case Icon::Shirt:
            // The collar is a disc centred above the shirt; its lower part cuts the neckline down
            // to 11 + 14 = 25.
            p.Polygon(
                 {{33, 15}, {67, 15}, {92, 34}, {81, 49}, {72, 43}, {72, 86}, {28, 86}, {28, 43}, {19, 49}, {8, 34}}, 2)
                .Erase()
                .Circle({50, 11}, 14);
            break;
        case Icon::Hat:
            // From -90 to 90 degrees is the upper half of a disc, with its flat side on y = 64,
            // where the brim covers it.
            p.Sector({44, 64}, 35, -90, 90).Line({{13, 68}, {90, 68}}, 9).Circle({44, 28}, 5);
            break;
        case Icon::Person:
            // The shoulders are a half disc whose top is at 90 - 36 = 54. The head ends at 48, so
            // 6 units stay clear between them.
            p.Circle({50, 29}, 19).Sector({50, 90}, 36, -90, 90);
            break;
        case Icon::Building:
            p.Box({16, 10}, {60, 90}, 3).Box({65, 40}, {88, 90}, 3).Erase();
            // Three rows of two windows, each 9 x 10 units, cut out of the taller block only.
            for (float y : {22.0f, 40.0f, 58.0f}) p.Box({25, y}, {34, y + 10}).Box({42, y}, {51, y + 10});
            break;
        case Icon::Map:
            // The folds are gaps between three panels. They are 6 units in the coordinates and 4
            // in the picture, since each panel's rounding adds 1 on either side.
            p.Polygon({{10, 24}, {33, 15}, {33, 76}, {10, 85}}, 1)
                .Polygon({{39, 15}, {61, 24}, {61, 85}, {39, 76}}, 1)
                .Polygon({{67, 24}, {90, 15}, {90, 76}, {67, 85}}, 1);
            break;
        case Icon::Pin:
            p.Circle({50, 37}, 29).Polygon({{27, 53}, {73, 53}, {50, 91}}, 1.5f).Erase().Circle({50, 37}, 12);
            break;
        case Icon::Flag:
            p.Line({{22, 12}, {22, 90}}, 8).Polygon({{24, 15}, {85, 15}, {71, 35}, {85, 55}, {24, 55}}, 1);
            break;
        case Icon::Quest:
            p.Polygon({{40, 12}, {60, 12}, {55, 58}, {45, 58}}, 4).Circle({50, 81}, 11);
            break;
        case Icon::Pointer:
            p.Polygon({{50, 12}, {81, 85}, {50, 68}, {19, 85}}, 4);
            break;
        case Icon::Target:
            p.Ring(Mid, 30, 8).Circle(Mid, 7);
            // The four ticks cross the ring, from 22 units out to 43, and leave the space around
            // the centre dot open.
            for (float angle = 0; angle < 360; angle += 90)
                p.Line({Painter::OnCircle(Mid, 22, angle), Painter::OnCircle(Mid, 43, angle)}, 8);
            break;
        case Icon::Reload:
            // An end angle above 360 lets the arc pass the top: it runs clockwise from 95 to 400,
            // which is 40 degrees, and leaves a gap of 55 at the upper right for the arrowhead.
            p.Arc(Mid, 32, 95, 400, 12).Polygon({{87, 16}, {87, 43}, {60, 43}}, 2);
            break;
        case Icon::Swap:
            p.Line({{16, 32}, {68, 32}}, 10)
                .Polygon({{66, 15}, {88, 32}, {66, 49}}, 2)
                .Line({{84, 68}, {32, 68}}, 10)
                .Polygon({{34, 51}, {12, 68}, {34, 85}}, 2);
            break;
        case Icon::Door:
            p.Line({{48, 14}, {82, 14}, {82, 86}, {48, 86}}, 9)
                .Line({{12, 50}, {44, 50}}, 11)
                .Polygon({{41, 32}, {64, 50}, {41, 68}}, 2);
            break;
        case Icon::Run:
            p.Circle({66, 15}, 10)
                .Line({{57, 33}, {45, 56}}, 15)
                .Line({{22, 40}, {36, 28}, {57, 32}, {68, 46}, {84, 46}}, 9)
                .Line({{45, 56}, {62, 68}, {57, 90}}, 10)
                .Line({{45, 56}, {35, 72}, {14, 74}}, 10);
            break;
        case Icon::Jump:
            p.Polygon({{50, 10}, {80, 42}, {20, 42}}, 3).Box({39, 40}, {61, 68}, 3).Line({{22, 85}, {78, 85}}, 10);
            break;
        case Icon::Kick:
            p.Circle({25, 19}, 10)
                .Line({{30, 37}, {41, 55}}, 15)
                .Line({{12, 52}, {28, 36}, {50, 30}}, 9)
                .Line({{41, 55}, {88, 38}}, 11)
                .Line({{41, 55}, {38, 90}}, 11);
            break;
        case Icon::Fist:
            // The fingers are 15 units wide at steps of 17, so gaps of 2 part them. They reach
            // down to 50, into the hand that starts at 42, which joins them.
            for (float x : {17.0f, 34.0f, 51.0f, 68.0f}) p.Box({x, 16}, {x + 15, 50}, 7);
            p.Box({17, 42}, {83, 76}, 14)
                .Box({31, 70}, {71, 91}, 3)
                .Erase()
                .Line({{10, 49}, {52, 49}, {58, 56}, {52, 64}, {38, 64}}, 4);
            break;
        case Icon::Bat:
            p.Line({{17, 83}, {50, 50}}, 8)
                .Polygon({{42, 58}, {68, 20}, {80, 32}}, 4)
                .Circle({76, 24}, 13)
                .Line({{11, 80}, {20, 89}}, 7);
            break;
        case Icon::Pistol:
            p.Box({10, 24}, {92, 44}, 4)
                .Polygon({{20, 42}, {42, 42}, {34, 80}, {12, 80}}, 2)
                .Line({{58, 44}, {55, 57}, {38, 57}}, 5)
                .Box({82, 19}, {88, 26}, 1);
            break;
        case Icon::Rifle:
            p.Box({26, 36}, {72, 51}, 3)
                .Line({{70, 42}, {95, 42}}, 6)
                .Polygon({{5, 40}, {28, 39}, {28, 49}, {5, 60}}, 1)
                .Line({{35, 50}, {30, 66}}, 9)
                .Line({{52, 50}, {54, 61}, {60, 71}}, 10)
                .Box({38, 29}, {56, 38}, 2);
            break;
        case Icon::Rocket:
            p.Line({{42, 58}, {68, 32}}, 26)
                .Polygon({{59, 22}, {89, 11}, {78, 41}}, 1)
                .Polygon({{38, 42}, {12, 52}, {32, 62}}, 1)
                .Polygon({{58, 62}, {48, 88}, {38, 68}}, 1)
                .Line({{26, 74}, {14, 86}}, 8)
                .Erase()
                .Circle({63, 37}, 7);
            break;
        case Icon::Grenade:
            // The grooves are cut last. The upright one starts at 36, just below the neck's end at
            // 34, so the neck stays whole.
            p.Ellipse({46, 61}, {27, 31})
                .Box({36, 16}, {56, 34}, 3)
                .Line({{54, 19}, {72, 27}, {83, 56}}, 7)
                .Erase()
                .Line({{15, 52}, {74, 52}}, 3)
                .Line({{15, 70}, {75, 70}}, 3)
                .Line({{46, 36}, {46, 95}}, 3);
            break;
        case Icon::Ammo:
            for (float x : {23.0f, 50.0f, 77.0f}) p.Ellipse({x, 40}, {10, 28}).Box({x - 10, 40}, {x + 10, 88}, 2);
            // The cuts span the whole sheet, so one box parts all three rounds: the upper one
            // splits tip from case and the lower one sets off the base.
            p.Erase().Box({0, 41}, {100, 45}).Box({0, 77}, {100, 80});
            break;
        case Icon::Steering:
            p.Ring(Mid, 38, 11).Circle({50, 52}, 12).Line({{15, 46}, {85, 46}}, 10).Line({Mid, {50, 86}}, 10);
            break;
        case Icon::Pedal:
            p.Box({27, 8}, {73, 92}, 12).Erase();
            for (float y : {27.0f, 42.0f, 58.0f, 73.0f}) p.Line({{39, y}, {61, y}}, 6);
            break;
        case Icon::Brake:
            // The arcs are centred on 90 and 270 degrees, to the right and left of the disc. The
            // letter is cut out after them.
            p.Circle(Mid, 29).Arc(Mid, 41, 50, 130, 7).Arc(Mid, 41, 230, 310, 7).Erase().Text(Mid, 50, "P");
            break;
        case Icon::Car:
            p.Polygon({{28, 21}, {72, 21}, {83, 48}, {17, 48}}, 4)
                .Box({7, 44}, {93, 73}, 9)
                .Box({13, 66}, {30, 86}, 4)
                .Box({70, 66}, {87, 86}, 4)
                .Erase()
                .Polygon({{32, 27}, {68, 27}, {75, 44}, {25, 44}}, 1)
                .Circle({23, 58}, 6)
                .Circle({77, 58}, 6);
            break;
        case Icon::Taxi:
            p.Box({39, 9}, {61, 20}, 3)
                .Polygon({{28, 27}, {72, 27}, {83, 52}, {17, 52}}, 4)
                .Box({7, 49}, {93, 77}, 9)
                .Box({13, 70}, {30, 90}, 4)
                .Box({70, 70}, {87, 90}, 4)
                .Erase()
                .Polygon({{32, 33}, {68, 33}, {75, 48}, {25, 48}}, 1)
                .Circle({23, 63}, 6)
                .Circle({77, 63}, 6);
            break;
        case Icon::Bike:
            p.Ring({22, 65}, 15, 7)
                .Ring({78, 65}, 15, 7)
                .Line({{78, 65}, {65, 25}, {55, 25}}, 6)
                .Line({{22, 65}, {38, 42}, {69, 42}, {48, 65}, {22, 65}}, 6)
                .Line({{29, 34}, {44, 34}}, 7);
            break;
        case Icon::Tank:
            // The erase mode is left on for the loop, which cuts the wheels out of the track.
            p.Box({8, 57}, {88, 82}, 12).Box({22, 32}, {62, 54}, 8).Line({{58, 41}, {93, 37}}, 7).Erase();
            for (float x : {22.0f, 39.0f, 57.0f, 74.0f}) p.Circle({x, 69.5f}, 5);
            break;
        case Icon::Helicopter:
            // The window is the upper right quarter of a disc, from 0 to 90 degrees, as the nose
            // points right.
            p.Ellipse({62, 53}, {28, 19})
                .Line({{40, 50}, {12, 47}, {8, 35}}, 8)
                .Line({{26, 22}, {93, 22}}, 6)
                .Line({{59, 22}, {59, 36}}, 7)
                .Line({{42, 82}, {84, 82}}, 5)
                .Line({{54, 68}, {52, 82}}, 5)
                .Line({{70, 68}, {72, 82}}, 5)
                .Erase()
                .Sector({68, 53}, 15, 0, 90);
            break;
        case Icon::Plane:
            p.Line({{50, 14}, {50, 80}}, 14)
                .Polygon({{50, 32}, {92, 58}, {92, 65}, {50, 54}, {8, 65}, {8, 58}}, 1)
                .Polygon({{50, 74}, {68, 90}, {50, 86}, {32, 90}}, 2);
            break;
        case Icon::Robot:
            p.Box({18, 30}, {82, 86}, 12)
                .Line({{50, 14}, {50, 30}}, 6)
                .Circle({50, 13}, 7)
                .Line({{9, 50}, {9, 66}}, 8)
                .Line({{91, 50}, {91, 66}}, 8)
                .Erase()
                .Circle({36, 52}, 8)
                .Circle({64, 52}, 8)
                .Line({{38, 73}, {62, 73}}, 6);
            break;
        case Icon::Train:
            p.Box({20, 8}, {80, 76}, 14)
                .Line({{36, 76}, {24, 92}}, 7)
                .Line({{64, 76}, {76, 92}}, 7)
                .Erase()
                .Box({28, 20}, {72, 45}, 4)
                .Circle({35, 61}, 6)
                .Circle({65, 61}, 6);
            break;
        case Icon::Badge:
            p.Star(Mid, 40, 25, 6, 2).Erase().Ring(Mid, 12, 5);
            break;
        case Icon::Dot:
            p.Circle(Mid, 32);
            break;
        case Icon::Coin:
            // The dark disc lies lower than the bright one and shows as an edge beneath it: they
            // end at 96 and 91. At the top the bright one reaches 5 and hides the dark one, which
            // starts at 8. Two inks make a gradient from top to bottom.
            p.Ink(Color::Hex(0xC9820E))
                .Circle({50, 52}, 44)
                .Ink(Color::Hex(0xFFE066), Color::Hex(0xFFB224))
                .Circle({50, 48}, 43);
            p.Ink(Color::Hex(0xC9820E)).Ring({50, 48}, 33, 3).Text({50, 46}, 56, "$");
            break;
        case Icon::Cash:
            // The same trick as with the coin: the dark note sticks out 9 units below the bright
            // one, from 73 to 82.
            p.Ink(Color::Hex(0x21833E))
                .Box({4, 32}, {96, 82}, 7)
                .Ink(Color::Hex(0x8BEB94), Color::Hex(0x4CC763))
                .Box({4, 20}, {96, 73}, 7);
            p.Ink(Color::Hex(0x21833E))
                .Circle({50, 46}, 19)
                .Circle({18, 46}, 4)
                .Circle({82, 46}, 4)
                .Ink(Color::Hex(0xD6FFD9))
                .Text({50, 45}, 32, "$");
            break;
        case Icon::Gem:
            // The facets are laid over the whole stone, so the order matters: each later, smaller
            // polygon covers part of an earlier one.
            p.Ink(Color::Hex(0x1D96E0))
                .Polygon({{27, 17}, {73, 17}, {93, 41}, {50, 89}, {7, 41}}, 2)
                .Ink(Color::Hex(0x7FE3FF))
                .Polygon({{27, 17}, {73, 17}, {93, 41}, {7, 41}}, 1);
            p.Ink(Color::Hex(0x4CC6FA))
                .Polygon({{31, 41}, {69, 41}, {50, 89}})
                .Ink(Color::Hex(0xD5F7FF))
                .Polygon({{50, 17}, {69, 41}, {31, 41}});
            break;
        // Neither is a picture. A badge for `None` does get here and leaves its glyph clear.
        case Icon::None:
        case Icon::Count:
            break;
    }
}

}  // namespace

Ref<Sprite> IconSprite(Icon icon) {
    if (icon == Icon::None) return nullptr;
    // The icon is captured by value, because the painting may happen after this call has returned.
    // Its number makes the name, so all users of an icon share one sprite.
    return PaintSprite(fmt::format("Icon/{}", static_cast<int>(icon)), IconPixels, IconPixels,
                       [icon](Painter& p) { PaintIcon(p, icon); });
}

Ref<Sprite> IconSprite(Icon icon, int pixels) {
    if (icon == Icon::None) return nullptr;
    // The size belongs to the name, which keeps each size a sprite of its own, apart from the
    // shared one of the other overload.
    return PaintSprite(fmt::format("Icon/{}/{}", static_cast<int>(icon), pixels), pixels, pixels,
                       [icon](Painter& p) { PaintIcon(p, icon); });
}

// `None` is not turned away here, unlike in `IconSprite`: it gives the rimmed disc with nothing on
// it.
Ref<Sprite> BadgeSprite(Icon icon, Color color) {
    constexpr int BadgePixels = 96;
    constexpr int GlyphPixels = 58;
    // The colour must be in the name, or a second colour would be given the sprite of the first.
    const std::string name = fmt::format("Badge/{}/{},{},{}", static_cast<int>(icon), color.r, color.g, color.b);
    return PaintSprite(name, BadgePixels, BadgePixels, [=](Painter& p) {
        // The glyph gets a sheet of its own, so that what it erases lets the disc show through
        // instead of cutting holes in it. At 58 of 96 pixels it is about 60 units wide on the
        // badge.
        Painter glyph(GlyphPixels, GlyphPixels);
        PaintIcon(glyph, icon);
        // The second ink serves both the rim and the stamp, which multiplies the glyph by it: a
        // white glyph takes the colour, and one with its own colours is tinted.
        p.Ink(Palette::Well).Circle(Mid, 49).Ink(color).Ring(Mid, 43, 6).Stamp(Mid, glyph);
    });
}

void RegisterTextIcons() {
    // Cash, coin and gem bring their own colours; star and video are white. A further icon for
    // texts needs an entry here.
    const std::pair<const char*, Icon> icons[] = {
        {"money", Icon::Cash}, {"coin", Icon::Coin}, {"gem", Icon::Gem}, {"star", Icon::Star}, {"video", Icon::Video}};
    for (const auto& [name, icon] : icons) Gui::TextLayout::RegisterIcon(name, IconSprite(icon));
}

}  // namespace Content::Ui
