/*
 * Builds props from a scene object, a collider and, for those that are to move, a rigid body. The
 * collider comes first, because GiveBody adds the body to the object that the collider sits on;
 * balls, pedestrians and vehicles are all made in this order, while blocks and the ground get no
 * body.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Wheel.h"

// Props for the tests and benchmarks that need a physical world.
namespace Testing {

inline Engine::Ref<Engine::SceneObject> MakeObjectAt(Engine::Vec3 position, int layer = 0) {
    const auto object = Engine::SceneObject::Create("Prop");
    object->SetPosition(position);
    object->SetLayer(layer);
    return object;
}

inline Engine::Ref<Engine::BoxCollider> MakeBlock(Engine::Vec3 centre, Engine::Vec3 size, int layer = 0) {
    const auto box = MakeObjectAt(centre, layer)->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

/// Two kilometres square, with its top at height 0.
inline Engine::Ref<Engine::BoxCollider> MakeGround() {
    // Blocks are placed by their centre, so a height of 2 about -1 reaches from -2 up to 0.
    return MakeBlock({0, -1, 0}, {2000, 2, 2000});
}

inline Engine::Ref<Engine::RigidBody> GiveBody(Engine::Ref<Engine::Collider> collider, float mass) {
    const auto body = collider->Object().AddComponent<Engine::RigidBody>();
    body->SetMass(mass);
    return body;
}

inline Engine::Ref<Engine::RigidBody> MakeBall(Engine::Vec3 centre, float radius, float mass = 1) {
    const auto sphere = MakeObjectAt(centre)->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(radius);
    return GiveBody(sphere, mass);
}

/// A capsule of a person's size with its feet at `position`.
template <class Capsule = Engine::CapsuleCollider>
Engine::Ref<Capsule> MakeFigure(Engine::Vec3 position) {
    const auto capsule = MakeObjectAt(position)->AddComponent<Capsule>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.8f);
    // Half the height, which lifts the capsule so that it spans 0 to 1.8 above the object's
    // origin.
    capsule->SetCenter({0, 0.9f, 0});
    return capsule;
}

inline Engine::Ref<Engine::RigidBody> MakePedestrian(Engine::Vec3 position) {
    const auto body = GiveBody(MakeFigure(position), 70);
    // With its rotation frozen the figure can be pushed about but not toppled.
    body->SetConstraints(Engine::Freeze::Rotation);
    return body;
}

/// A box on wheels, which rests with its origin on the ground. The wheels go left, right, from the front axle back.
struct TestVehicle {
    explicit TestVehicle(Engine::Vec3 position, float mass = 1500, Engine::Vec3 size = {1.8f, 1, 4.4f}, int axles = 2) {
        const auto box = MakeBlock(position, size);
        // Lifts the underside 0.3 above the origin to leave room for the wheels: at the default
        // height of 1 the box spans 0.3 to 1.3.
        box->SetCenter({0, 0.3f + size.y / 2, 0});
        Body = GiveBody(box, mass);
        for (int i = 0; i < 2 * axles; ++i) {
            // Runs evenly from 1 at the front axle to -1 at the rear, so three axles give 1, 0 and
            // -1. It takes at least two axles, as the divisor is 0 for one.
            const float along = 1 - 2 * static_cast<float>(i / 2) / static_cast<float>(axles - 1);
            // Odd wheels go to the right. At the default size they sit 0.81 to either side and
            // 1.32 ahead of or behind the origin.
            const Engine::Vec3 top{(i % 2 ? 0.45f : -0.45f) * size.x, 0.5f, along * 0.3f * size.z};
            Wheels.push_back(box->Object().AddChild("Wheel", top)->AddComponent<Engine::Wheel>());
        }
    }

    Engine::SceneObject& Object() const { return Body->Object(); }
    // Only the motion along the heading counts: negative in reverse, 0 when sliding straight
    // sideways.
    float Speed() const { return Engine::Vec3::Dot(Body->Velocity(), Object().Forward()); }
    float Tilt() const { return Engine::Vec3::Angle(Object().Up(), Engine::Vec3::Up); }

    Engine::Ref<Engine::RigidBody> Body;
    std::vector<Engine::Ref<Engine::Wheel>> Wheels;
};

}  // namespace Testing
