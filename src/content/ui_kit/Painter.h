#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace Content::Ui {

/// Paints smooth-edged shapes. The sheet is 100 units wide whatever its pixels, with y down; angles are degrees
/// clockwise from the top.
///
///     PaintSprite("Cherry", 128, 128, [](Painter& p) {
///         p.Ink(Palette::Good).Line({{40, 60}, {60, 12}}, 5).Ink(Palette::Danger).Circle({40, 68}, 22);
///     });
class Painter {
public:
    using Vec2 = Engine::Vec2;
    using Color = Engine::Color;

    Painter(int width, int height);

    // These hold for the shapes that follow. A new painter has white ink.
    Painter& Ink(Color color) { return Ink(color, color); }
    /// Fades from each shape's top to its bottom.
    Painter& Ink(Color top, Color bottom);
    /// Shapes cut holes until there is ink again.
    Painter& Erase();
    /// Shapes are drawn as their outline; 0 fills them again.
    Painter& Outline(float thickness);
    /// Edges fade over this many units; 0 is sharp.
    Painter& Blur(float units);

    Painter& Circle(Vec2 centre, float radius);
    Painter& Ellipse(Vec2 centre, Vec2 radii);
    Painter& Ring(Vec2 centre, float radius, float thickness) { return Arc(centre, radius, 0, 360, thickness); }
    Painter& Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float thickness);
    Painter& Sector(Vec2 centre, float radius, float fromAngle, float toAngle);
    Painter& Box(Vec2 topLeft, Vec2 bottomRight, float cornerRadius = 0);
    /// With round ends and bends.
    Painter& Line(const std::vector<Vec2>& points, float thickness);
    /// `rounding` grows it by that much, which rounds its corners.
    Painter& Polygon(const std::vector<Vec2>& points, float rounding = 0);
    Painter& Star(Vec2 centre, float outerRadius, float innerRadius, int points = 5, float rounding = 0);
    /// One line of bold text, centred on a point.
    Painter& Text(Vec2 centre, float size, const std::string& text);
    /// Another painter's picture, pixel for pixel, multiplied with the ink.
    Painter& Stamp(Vec2 centre, const Painter& other);

    static Vec2 OnCircle(Vec2 centre, float radius, float angle);

    Engine::Bitmap Finish() const;

private:
    /// `distance` is negative inside the shape.
    Painter& Fill(Engine::Rect bounds, const std::function<float(Vec2)>& distance);
    void Cover(int x, int y, float coverage, float downShape);

    int width;
    int height;
    float pixelsPerUnit;
    std::vector<Color> pixels;  ///< Multiplied by their opacity, top row first.
    Color topInk = Color::White;
    Color bottomInk = Color::White;
    bool erasing = false;
    float outline = 0;
    float blur = 0;
};

/// A sprite that is painted when it is first drawn. `rim` is the border, in pixels, that stretching leaves alone.
/// Asking for a name again gives the same sprite.
Engine::Ref<Engine::Sprite> PaintSprite(const std::string& name, int width, int height,
                                        std::function<void(Painter&)> paint, float rim = 0);

}  // namespace Content::Ui
