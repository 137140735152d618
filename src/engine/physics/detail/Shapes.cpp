/*
 * Measures gaps, sweeps and overlaps of capsules or boxes against a box that may be rounded. Gaps
 * are found between the bare segment and the unrounded box, and both radii are subtracted
 * afterwards. A sweep repeats that measurement as it advances, while a point against a sharp box
 * is solved directly. Overlap tests reuse the gap when either side is round, and look for a
 * separating axis when both are sharp.
 */
#include "engine/physics/detail/Shapes.h"

#include "engine/physics/detail/BulletMath.h"

namespace Engine::Detail {

namespace {

constexpr float TouchTolerance = 5e-4f;  // Metres; a float resolves about a tenth of this a kilometre out.
constexpr float Parallel = 1e-6f;
// Fourteen halvings cut the interval to 1/16384 of the segment, about 6 mm for one of 100 m.
constexpr int SegmentHalvings = 14;
constexpr int MaxSweepAdvances = 24;

/// The distance to a convex piece has one minimum along a segment, so halving finds it.
template <class Piece>
Vec3 SegmentPointNearest(const Capsule& probe, const Piece& piece) {
    const Vec3 along = probe.End - probe.Start;
    if (along.SqrLength() == 0) return probe.Start;
    // Negative while a step towards `End` still brings the point nearer. Inside the box the offset
    // vanishes and the slope is zero, which the tests count as having arrived.
    const auto slopeAt = [&](Vec3 point) { return Vec3::Dot(point - piece.NearestTo(point), along); };
    if (slopeAt(probe.Start) >= 0) return probe.Start;
    if (slopeAt(probe.End) <= 0) return probe.End;

    Vec3 low = probe.Start;
    Vec3 high = probe.End;
    for (int i = 0; i < SegmentHalvings; ++i) {
        const Vec3 middle = (low + high) / 2;
        (slopeAt(middle) < 0 ? low : high) = middle;
    }
    // Where the segment passes through the box, this end settles just inside it, so GapTo looks
    // for the way out.
    return high;
}

/// The way out along an axis for a segment that reaches into a slab of the given half thickness.
SurfacePoint WayOut(const Capsule& probe, Vec3 slabCentre, Vec3 axis, float halfThickness) {
    if (Vec3::Dot((probe.Start + probe.End) / 2 - slabCentre, axis) < 0) axis = -axis;
    const float start = Vec3::Dot(probe.Start - slabCentre, axis);
    const float end = Vec3::Dot(probe.End - slabCentre, axis);
    // The deeper end decides: ends 0.2 and 0.5 from the centre of a slab of half thickness 1 give
    // -0.8.
    return {{}, axis, std::min(start, end) - halfThickness};
}

SurfacePoint ShortestWayOut(const Capsule& probe, const RoundedBox& box) {
    SurfacePoint best{{}, Vec3::Up, -Math::Infinity};
    for (int axis = 0; axis < 3; ++axis) {
        const SurfacePoint way = WayOut(probe, box.Centre, box.Axes[axis], box.HalfSize[axis]);
        if (way.Distance > best.Distance) best = way;
    }
    return best;
}

template <class Piece>
SurfacePoint GapTo(const Capsule& probe, const Piece& piece) {
    const Vec3 onProbe = SegmentPointNearest(probe, piece);
    const Vec3 onPiece = piece.NearestTo(onProbe);
    const float apart = (onProbe - onPiece).Length();
    // So close to the box or inside it, the offset is too short to give a dependable normal, so
    // the axis of least depth supplies one.
    SurfacePoint gap =
        apart > TouchTolerance ? SurfacePoint{{}, (onProbe - onPiece) / apart, apart} : ShortestWayOut(probe, piece);
    gap.Point = onPiece + gap.Normal * piece.Radius;
    gap.Distance -= probe.Radius + piece.Radius;
    return gap;
}

/// Advances to the plane that separates the two, again and again; that never overshoots a convex piece.
template <class Piece>
std::optional<SurfacePoint> Advance(const Capsule& probe, Vec3 direction, float length, const Piece& piece) {
    float travelled = 0;
    for (int i = 0; i < MaxSweepAdvances && travelled <= length; ++i) {
        SurfacePoint gap = GapTo(probe.Moved(direction * travelled), piece);
        const float closing = -Vec3::Dot(direction, gap.Normal);
        // Moving alongside the separating plane or away from it never reaches a convex piece, so a
        // probe may leave an overlap freely.
        if (closing <= Parallel) return std::nullopt;
        if (gap.Distance <= TouchTolerance) {
            // Only a probe that starts deeper than the tolerance keeps its negative depth. The
            // others report the way travelled, which is 0 for one that starts out touching.
            if (i > 0 || gap.Distance >= -TouchTolerance) gap.Distance = travelled;
            return gap;
        }
        // With a gap of 1 and half of the motion going towards the plane, it takes 2 to reach it.
        travelled += gap.Distance / closing;
    }
    return std::nullopt;
}

bool IsPoint(const Capsule& probe) {
    return probe.Radius == 0 && probe.Start == probe.End;
}

std::optional<SurfacePoint> RayToBox(Vec3 origin, Vec3 direction, float length, const RoundedBox& box) {
    const Vec3 start = box.ToLocal(origin - box.Centre);
    const Vec3 heading = box.ToLocal(direction);
    SurfacePoint entry{{}, {}, -Math::Infinity};
    float exit = length;
    // The ray is inside once it has entered all the slabs, so the latest entry counts against the
    // earliest exit. From x = -5 towards +x, a half size of 1 gives 4 and 6.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(heading[axis]) < Parallel) {
            if (std::abs(start[axis]) > box.HalfSize[axis]) return std::nullopt;
            continue;
        }
        const float side = Math::Sign(heading[axis]);
        const float near = (-side * box.HalfSize[axis] - start[axis]) / heading[axis];
        if (near > entry.Distance) entry = {{}, box.Axes[axis] * -side, near};
        exit = std::min(exit, (side * box.HalfSize[axis] - start[axis]) / heading[axis]);
    }
    if (entry.Distance < 0 || entry.Distance > exit) return std::nullopt;
    entry.Point = origin + direction * entry.Distance;
    return entry;
}

float ReachAlong(const RoundedBox& box, Vec3 axis) {
    return Vec3::Dot(Abs(box.ToLocal(axis)), box.HalfSize);
}

/// The separating axis test of a sharp box against a piece with the given face normals and edge directions.
template <class Separates>
bool NoAxisSeparates(const RoundedBox& box, std::span<const Vec3> normals, std::span<const Vec3> edges,
                     Separates separates) {
    if (std::ranges::any_of(box.Axes, separates) || std::ranges::any_of(normals, separates)) return false;
    for (const Vec3 axis : box.Axes) {
        for (const Vec3 edge : edges) {
            const Vec3 across = Vec3::Cross(axis, edge);
            // Nearly parallel edges give a cross product too small to test, and the face normals
            // already cover that case.
            if (across.SqrLength() > Parallel && separates(across)) return false;
        }
    }
    return true;
}

}  // namespace

RoundedBox RoundedBox::At(Vec3 centre, Quat rotation, Vec3 halfSize, float radius) {
    return {centre, {rotation * Vec3::Right, rotation * Vec3::Up, rotation * Vec3::Forward}, Abs(halfSize), radius};
}

Capsule RoundedBox::AsCapsule() const {
    // Relies on at most one length being non-zero; with two, the segment would run along a
    // diagonal.
    const Vec3 half = ToWorld(HalfSize);
    return {Centre - half, Centre + half, Radius};
}

Aabb RoundedBox::Bounds() const {
    const Vec3 reach = Abs(Axes[0]) * HalfSize.x + Abs(Axes[1]) * HalfSize.y + Abs(Axes[2]) * HalfSize.z;
    return Aabb{Centre - reach, Centre + reach}.Grown(Radius);
}

SurfacePoint GapBetween(const Capsule& probe, const RoundedBox& piece) {
    return GapTo(probe, piece);
}

std::optional<SurfacePoint> Sweep(const Capsule& probe, Vec3 direction, float length, const RoundedBox& piece) {
    if (IsPoint(probe) && !piece.IsRound()) return RayToBox(probe.Start, direction, length, piece);
    return Advance(probe, direction, length, piece);
}

bool Overlap(const RoundedBox& probe, const RoundedBox& piece) {
    if (probe.IsRound()) return GapTo(probe.AsCapsule(), piece).Distance <= 0;
    if (piece.IsRound()) return GapTo(piece.AsCapsule(), probe).Distance <= 0;
    // A box's edges run along its face normals, so the same axes serve as both: up to 3 + 3 + 9
    // directions. Touching counts as overlap, as in the round cases.
    return NoAxisSeparates(probe, piece.Axes, piece.Axes, [&](Vec3 axis) {
        return std::abs(Vec3::Dot(piece.Centre - probe.Centre, axis)) >
               ReachAlong(probe, axis) + ReachAlong(piece, axis);
    });
}

}  // namespace Engine::Detail
