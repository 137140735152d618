/*
 * Inverts affine maps and carries normals and boxes through them. `Normal` and `Inverse` share the
 * cross products in `InverseTransposed`, which yields the identity for a zero determinant.
 */
#include "engine/math/Matrix.h"

namespace Engine {
namespace {

/// The rows of the inverse, as axes.
Matrix InverseTransposed(const Matrix& m) {
    const float determinant = m.Determinant();
    if (determinant == 0) return {};
    return {Vec3::Cross(m.Y, m.Z) / determinant, Vec3::Cross(m.Z, m.X) / determinant,
            Vec3::Cross(m.X, m.Y) / determinant, Vec3::Zero};
}

Vec3 Abs(Vec3 v) {
    return Vec3::Max(v, -v);
}

}  // namespace

Vec3 Matrix::Normal(Vec3 normal) const {
    return InverseTransposed(*this).Vector(normal).Normalized();
}

Bounds Matrix::Box(const Bounds& box) const {
    // Absolute axes add up the reach of the worst corner, so no corner has to be visited.
    return {Point(box.Center), Abs(X) * box.Size.x + Abs(Y) * box.Size.y + Abs(Z) * box.Size.z};
}

Matrix Matrix::Inverse() const {
    const Matrix rows = InverseTransposed(*this);
    Matrix inverse{{rows.X.x, rows.Y.x, rows.Z.x}, {rows.X.y, rows.Y.y, rows.Z.y}, {rows.X.z, rows.Y.z, rows.Z.z}, {}};
    // Must follow the axes, since it maps the old origin back through them; the inverse then takes
    // `Origin` to zero.
    inverse.Origin = -inverse.Vector(Origin);
    return inverse;
}

}  // namespace Engine
