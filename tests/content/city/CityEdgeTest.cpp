#include "content/city/CityEdge.h"
#include "content/city/CityPlan.h"
#include "content/world/WorldLayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Content;
using namespace CityPlan;

namespace {

constexpr float Step = 1.0f / 30;  // The game's physics step.
constexpr float Speed = 54;        // Metres per second, a small plane at full throttle.
constexpr float Thrust = 20;       // Metres per second squared, more than the walls' friction takes off.

/// The small plane's hull: long, flat, and thinner than one step's travel at speed.
struct Hull {
    static constexpr Vec3 Size{1.2f, 1.1f, 6};

    Ref<RigidBody> Body;

    Hull(Vec3 centre, Vec3 heading, bool falls) {
        const auto object = SceneObject::Create("Hull");
        object->SetLayer(Layer::BigDynamic);
        object->SetPose(centre, Quat::LookRotation(heading));
        object->AddComponent<BoxCollider>()->SetSize(Size);
        Body = object->AddComponent<RigidBody>();
        Body->SetMass(1200);
        Body->SetUsesGravity(falls);
        Body->SetVelocity(heading * Speed);
    }

    Vec3 Nose() const { return Body->Position() + Body->Object().Forward() * (Size.z / 2); }
};

struct Flight {
    const char* Where;
    Side Wall;
    float Height;  ///< Of the hull's bottom.
    bool Falls;
};

class CityEdge : public Testing::EngineTest {
protected:
    CityEdge() {
        InstallLayers();
        BuildCityEdge(SceneObject::Create("Edge"));
    }
};

// A body that jumps deep into a wall in one step is pushed out the shallowest way. Where that way leads into another
// solid that shares the wall's face, the two push against each other and nothing stops the body going on through.
TEST_F(CityEdge, AFastHullDrivenAlongTheTopOrFootOfAWallIsStoppedByIt) {
    const Flight flights[] = {
        {"under the lid into the north wall", Side::North, 398.76f, false},
        {"under the lid into the east wall", Side::East, 398.76f, false},
        {"under the lid into the south wall", Side::South, 398.76f, false},
        {"under the lid into the west wall", Side::West, 398.76f, false},
        {"on the sea bed into the east wall", Side::East, SeaBed, true},
        {"on the sea bed into the south wall", Side::South, SeaBed, true},
        {"on the sea bed into the west wall", Side::West, SeaBed, true},
    };
    constexpr int Offsets = 16;  // Where the last step before the wall ends, across one step's travel.
    constexpr float RunUp = 12;
    const Vec3 middle{Size / 2, 0, Size / 2};
    for (const Flight& run : flights) {
        const Vec3 out = Outward(run.Wall);
        // Along the wall's middle, but where the sea bed is for the runs that go there.
        const Vec3 along = run.Falls && run.Wall != Side::South ? Vec3::Forward * (QuayZ / 2 - Size / 2) : Vec3::Zero;
        for (int offset = 0; offset < Offsets; ++offset) {
            const float gap = RunUp + Speed * Step * static_cast<float>(offset) / Offsets;
            const Vec3 nose = middle + along + out * (Size / 2 - gap);
            Hull hull(nose.WithY(run.Height + Hull::Size.y / 2) - out * (Hull::Size.z / 2), out, run.Falls);
            float deepest = -gap;
            for (int step = 0; step < 60; ++step) {
                hull.Body->AddForce(out * Thrust, ForceMode::Acceleration);
                Physics::Step(Step);
                deepest = std::max(deepest, Vec3::Dot(hull.Nose() - middle, out) - Size / 2);
            }
            SCOPED_TRACE(testing::Message()
                         << run.Where << ", " << gap << " m off, its nose at most " << deepest << " m in");
            // It may sink into the wall for a step, but its tail never follows.
            EXPECT_LT(deepest, Hull::Size.z / 2);
            EXPECT_LT(Vec3::Dot(hull.Nose() - middle, out) - Size / 2, 0.1f);
            DestroyNow(hull.Body->Object());
        }
    }
}

}  // namespace
