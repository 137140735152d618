/*
 * Works on closed outlines given as lists of corners, the last joined to the first. Two functions
 * settle the order of corners in the plane; the other two take flat outlines in space, where
 * triangulation needs the normal to tell a convex corner from a notch. No state is kept between
 * calls.
 */
#include "content/kit/Polygon.h"

#include <cmath>
#include <numbers>

namespace Content::Polygon {

using namespace Engine;

std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
    // The fan of triangles from corner 0 adds up to twice the signed area, positive when
    // anticlockwise: (0,0), (1,0), (1,1) gives 1 and is reversed. Fewer than three corners give 0
    // and stay as they are.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Vec2::Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    if (area > 0) std::ranges::reverse(outline);
    return outline;
}

std::vector<Vec2> Star(float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < points * 2; ++corner) {
        // With 5 points, the 10 corners lie 36 degrees apart.
        const float angle = std::numbers::pi_v<float> * static_cast<float>(corner) / static_cast<float>(points);
        const float reach = corner % 2 == 0 ? outerRadius : innerRadius;
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * reach);
    }
    return outline;
}

Vec3 Normal(std::span<const Vec3> corners) {
    // Parts of the fan outside a concave outline count negatively and cancel, so notched shapes
    // work too.
    Vec3 area;
    for (std::size_t i = 2; i < corners.size(); ++i)
        area += Vec3::Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    const float length = area.Length();
    return length > 0 ? area / length : Vec3::Zero;
}

std::vector<int> Triangulate(std::span<const Vec3> corners) {
    const Vec3 normal = Normal(corners);
    const auto turn = [&](int a, int b, int c) {
        return Vec3::Dot(Vec3::Cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    std::vector<int> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto around = [&](std::size_t i) {
        return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
    };
    // An ear is a convex corner whose triangle holds no other corner.
    const auto isEar = [&](std::array<int, 3> ear) {
        const int a = ear[0], b = ear[1], c = ear[2];
        return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int p) {
                   return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
               });
    };

    // Each pass cuts off one corner, so n corners give n - 2 triangles: a square gives 0 1 2, then
    // 0 2 3.
    std::vector<int> triangles;
    while (left.size() >= 3) {
        // If no ear is found, the search stops at the last position and takes that one untested,
        // so the loop ends even for an outline without area.
        std::size_t start = 0;
        while (start + 1 < left.size() && !isEar(around(start))) ++start;
        const std::array<int, 3> ear = around(start);
        triangles.insert(triangles.end(), ear.begin(), ear.end());
        std::erase(left, ear[1]);
    }
    return triangles;
}

}  // namespace Content::Polygon
