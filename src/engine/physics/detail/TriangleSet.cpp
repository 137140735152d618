/*
 * Keeps a mesh's points and indices beside the Bullet shape that reads them, and passes the
 * triangles near a resting or moving box to a caller's function through a small callback.
 */
#include "engine/physics/detail/TriangleSet.h"

#include "engine/physics/detail/BulletMath.h"

namespace Engine::Detail {

namespace {

struct Visitor : btTriangleCallback {
    explicit Visitor(const std::function<void(const Triangle&)>& function) : Visit(function) {}

    void processTriangle(btVector3* corners, int, int) override {
        Visit({{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])}});
    }

    const std::function<void(const Triangle&)>& Visit;
};

}  // namespace

// Bullet reads the vectors in place, so they are declared before the mesh, and the mesh before the
// shape. At least one point is needed, for `front()`.
TriangleSet::TriangleSet(std::vector<Vec3> points, std::vector<int> corners)
    : vertices(std::move(points)),
      indices(std::move(corners)),
      mesh(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int), static_cast<int>(vertices.size()),
           &vertices.front().x, sizeof(Vec3)),
      shape(&mesh, true) {}

Aabb TriangleSet::Bounds() const {
    return {FromBullet(shape.getLocalAabbMin()), FromBullet(shape.getLocalAabbMax())};
}

void TriangleSet::ForEachAlong(const Aabb& box, Vec3 travel, const std::function<void(const Triangle&)>& visit) {
    Visitor visitor(visit);
    if (travel == Vec3::Zero) {
        shape.processAllTriangles(&visitor, ToBullet(box.Low), ToBullet(box.High));
    } else {
        // The cast moves the box's middle, so its corners are given relative to that.
        shape.performConvexcast(&visitor, ToBullet(box.Middle()), ToBullet(box.Middle() + travel),
                                ToBullet(-box.HalfSize()), ToBullet(box.HalfSize()));
    }
}

}  // namespace Engine::Detail
