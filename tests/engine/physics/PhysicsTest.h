/*
 * Shared helpers for the physics tests: Watch attaches a recorder to a component's object, and
 * Simulate then steps physics so that the recorder fills up. Simulate calls the physics step
 * directly and runs no frames, so tests that depend on frames need another way to advance.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/PhysicsStage.h"

namespace Testing {

/// Keeps what physics tells its object.
struct Witness : Engine::Component {
    std::vector<Engine::Contact> Begun;
    int ContactStays = 0;
    int Enters = 0;
    int Stays = 0;
    int Exits = 0;
    bool VanishesOnEnter = false;

    void WhenContactBegins(const Engine::Contact& contact) override { Begun.push_back(contact); }
    void WhenContactStays(const Engine::Contact&) override { ++ContactStays; }
    void WhenTriggerEnters(Engine::Ref<Engine::Collider>) override {
        ++Enters;
        // Switching off inside the callback tests whether further calls still arrive in the same
        // step.
        if (VanishesOnEnter) Object().SetActive(false);
    }
    void WhenTriggerStays(Engine::Ref<Engine::Collider>) override { ++Stays; }
    void WhenTriggerExits(Engine::Ref<Engine::Collider>) override { ++Exits; }
};

inline Engine::Ref<Witness> Watch(Engine::Ref<Engine::Component> component) {
    return component->Object().AddComponent<Witness>();
}

/// Steps the world by hand, calling `before` ahead of each step.
inline void Simulate(float seconds, const std::function<void()>& before = {}) {
    // Rounding matters because 0.1 / 0.02 may come out just below 5 in floats, and truncating
    // would lose a step.
    for (int steps = Engine::Math::RoundToInt(seconds / Engine::Time::StepLength()); steps > 0; --steps) {
        if (before) before();
        Engine::Physics::Step(Engine::Time::StepLength());
    }
}

}  // namespace Testing
