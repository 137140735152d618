#include "engine/physics/CharacterCapsule.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/World.h"

namespace Engine {

using Detail::Capsule;
using Detail::Proxy;
using Detail::SurfacePoint;
using Detail::World;

namespace {

constexpr float Skin = 0.015f;      // Metres kept between the capsule and what it touches.
constexpr float LeastMove = 1e-5f;  // Metres.
constexpr float Graze = 0.01f;      // A move this nearly parallel to a surface is not stopped by it.
constexpr float EdgeProbe = 0.03f;  // Metres beyond an edge at which the ground on top of it is felt.
constexpr int MaxSlides = 4;
constexpr int MaxRecoveries = 4;

/// A capsule on its way through one move. It is copied to try a way out.
class Walker {
public:
    Walker(const CharacterCapsule& character, const World& physicalWorld)
        : settings(&character), self(&character.State()), world(&physicalWorld), start(self->Volume.AsCapsule()) {
        start.Radius += Skin;
    }

    Vec3 Offset;
    CharacterCapsule::Touches Touched;

    void Recover() {
        for (int i = 0; i < MaxRecoveries; ++i) {
            SurfacePoint deepest{{}, {}, -Skin / 2};
            world->Index.ForEachIn(Shape().Bounds(), Mask(), Triggers::Ignore, [&](const Proxy& other) {
                if (self->Disregards(other) || (other.Attached && other.Attached->IsLight())) return;
                const auto gap = other.GapTo(Shape(), 0);
                if (gap && gap->Distance < deepest.Distance) deepest = *gap;
            });
            if (deepest.Normal == Vec3::Zero) return;
            Offset -= deepest.Normal * deepest.Distance;
        }
    }

    void Walk(Vec3 motion) {
        if (motion.y > 0) Slide(Vec3::Up * motion.y);
        const Walker before = *this;
        Slide(motion.Flat());
        if (Touched.Sides && motion.y <= 0) TryStepUp(before, motion.Flat());
        if (motion.y < 0) Slide(Vec3::Up * motion.y);
    }

private:
    struct Obstacle {
        const Proxy* Collider;
        SurfacePoint Place;
    };

    Capsule Shape() const { return start.Moved(Offset); }
    LayerMask Mask() const { return world->LayersMeeting[self->Layer]; }
    float FootHeight() const { return Shape().Bounds().Low.y; }
    bool IsGentle(Vec3 normal) const { return normal.y >= std::cos(settings->SlopeLimit * Math::DegToRad); }

    /// Gentle ground, or the edge of a step whose top is gentle.
    bool IsFooting(const Obstacle& obstacle) const {
        const SurfacePoint& place = obstacle.Place;
        if (IsGentle(place.Normal)) return true;
        if (place.Normal.y <= 0 || place.Point.y - FootHeight() > settings->StepOffset + Skin) return false;
        const Vec3 above = place.Point + (Vec3::Up - place.Normal.Flat().Normalized()) * EdgeProbe;
        const auto top = obstacle.Collider->Sweep(Capsule::Sphere(above, 0), Vec3::Down, 2 * EdgeProbe);
        return top && top->Distance >= 0 && IsGentle(top->Normal);
    }

    /// Goes straight until something is in the way, and takes what it has covered off `motion`.
    std::optional<Obstacle> Go(Vec3& motion) {
        const float length = motion.Length();
        if (length < LeastMove) return std::nullopt;
        const Vec3 direction = motion / length;
        const auto [other, place] = world->FirstAlong(
            Shape(), direction, length, Mask(), Triggers::Ignore, [&](const Proxy& proxy, const SurfacePoint& hit) {
                const bool grazes = hit.Distance > -Skin / 2 && Vec3::Dot(direction, hit.Normal) > -Graze;
                return !grazes && !self->Disregards(proxy);
            });
        const Vec3 covered = other ? direction * std::max(0.0f, place.Distance) : motion;
        Offset += covered;
        motion -= covered;
        return other ? std::optional(Obstacle{other, place}) : std::nullopt;
    }

    /// `wanted` is either level or vertical.
    void Slide(Vec3 wanted) {
        Vec3 motion = wanted;
        for (int i = 0; i < MaxSlides && Vec3::Dot(motion, wanted) > 0; ++i) {
            const std::optional<Obstacle> obstacle = Go(motion);
            if (!obstacle) return;
            Vec3 normal = obstacle->Place.Normal;
            if (wanted.y < 0 && IsFooting(*obstacle)) {
                Touched.Below = true;
                return;
            }
            if (wanted.y > 0) {
                Touched.Above = true;
            } else if (!IsGentle(normal)) {
                Touched.Sides = true;
                // A steep slope is a wall to one who walks into it.
                if (wanted.y == 0) normal = normal.Flat().Normalized();
            }
            motion = Vec3::ProjectOnPlane(motion, normal);
        }
    }

    /// Goes up, along and down again from `before`, and keeps that way when it gets further and ends on a step.
    void TryStepUp(const Walker& before, Vec3 motion) {
        Walker climber = before;
        Vec3 rise = Vec3::Up * settings->StepOffset;
        climber.Go(rise);
        Vec3 drop = before.Offset - climber.Offset;
        climber.Slide(motion);
        const std::optional<Obstacle> landing = climber.Go(drop);

        if (Vec3::Dot(climber.Offset - Offset, motion.Normalized()) <= LeastMove) return;
        if (landing) {
            const float height = landing->Place.Point.y - before.FootHeight();
            if (height > settings->StepOffset + Skin || !climber.IsFooting(*landing)) return;
        }
        *this = climber;
    }

    const CharacterCapsule* settings;
    const Proxy* self;
    const World* world;
    Capsule start;
};

}  // namespace

void CharacterCapsule::WhenAwake() {
    if (const Ref<RigidBody> body = GetComponent<RigidBody>()) {
        body->State().Carried = true;
        body->State().MassStale = true;
    }
}

CharacterCapsule::Touches CharacterCapsule::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return {};
    if (!motion.IsFinite()) {
        Log::Error("The character on {} was given a move that is not a number", Object().Name());
        return {};
    }

    Walker walker(*this, World::Synced());
    if (OverlapRecovery) walker.Recover();
    const Vec3 recovered = walker.Offset;
    walker.Walk(motion);

    if (walker.Offset.SqrLength() > 0) Object().SetPosition(Object().Position() + walker.Offset);
    velocity = Time::Delta() > 0 ? (walker.Offset - recovered) / Time::Delta() : Vec3::Zero;
    grounded = walker.Touched.Below;
    return walker.Touched;
}

}  // namespace Engine
