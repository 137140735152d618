#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

class UpdateContainer;

/// An object and its velocity.
struct SimpleStruct {
    Engine::Ref<Engine::SceneObject> tr;
    Engine::Vec3 velocity;
};

/// Drifts at a random velocity, driven by a central manager.
class SimpleUnit : public Engine::Component {
public:
    Engine::Vec3 velocity;
    bool UpdateMe = true;
    Engine::Ref<UpdateContainer> m_Container;

    void DoUpdate(float deltaTime, float factor);
    void NewParam() {}

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    Engine::Ref<Engine::SceneObject> m_Transfrom;
};
