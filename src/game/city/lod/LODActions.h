#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/city/lod/LODAction.h"

namespace Culvane::LOD {

/// Shows renderers within a band.
class LODRender : public LODAction {
public:
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;

    void OnEnter() override;
    void OnExit() override;
    std::string NameAction() const override { return "LODRender"; }
};

/// Activates objects within a band.
class LODActiveObject : public LODAction {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> _gos;

    void OnEnter() override;
    void OnExit() override;
    std::string NameAction() const override { return "LODActiveObject"; }
};

/// Switches components within a band.
class LODEnableComponent : public LODAction {
public:
    std::vector<Engine::Ref<Engine::Component>> _monos;
    bool value = true;

    void OnEnter() override;
    void OnExit() override;
    std::string NameAction() const override { return "LODEnableComponent"; }
};

/// Calls what content bound at the edges of a band.
class LODEditorEvent : public LODAction {
public:
    Engine::Event<> _onEnter;
    Engine::Event<> _onExit;

    void OnEnter() override;
    void OnExit() override;
    std::string NameAction() const override { return "LODEditorEvent"; }
};

/// Drops shadows within a band.
class LODEnableShadow : public LODAction {
public:
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;

    void OnEnter() override;
    void OnExit() override;
    std::string NameAction() const override { return "LODEnableShadow"; }

private:
    std::vector<Engine::ShadowCasting> cacheShadowMode;
};

/// Switches colliders within a band.
class LODActiveCollider : public LODAction {
public:
    std::vector<Engine::Ref<Engine::Collider>> _cols;
    bool value = false;

    void OnEnter() override;
    void OnExit() override;
    std::string NameAction() const override { return "LODActiveCollider"; }
};

/// Freezes or frees bodies within a band.
class LODPhysicKinematic : public LODAction {
public:
    std::vector<Engine::Ref<Engine::RigidBody>> _rigs;
    bool value = false;

    void OnEnter() override;
    void OnExit() override;
    std::string NameAction() const override { return "LODPhysicKinematic"; }
};

/// Switches animators within a band.
class LODActiveAnimator : public LODAction {
public:
    std::vector<Engine::Ref<Engine::Animator>> _animators;
    bool value = false;

    void OnEnter() override;
    void OnExit() override;
    std::string NameAction() const override { return "LODActiveAnimator"; }
};

/// Gives an animator parameter one value within a band and another outside.
class LODAnimatorFloatParameter : public LODAction {
public:
    std::vector<Engine::Ref<Engine::Animator>> _animators;
    std::string parameter;
    float value = 1;
    float exitValue = 1;

    void OnEnter() override;
    void OnExit() override;
    std::string NameAction() const override { return "LODAnimatorFloatParameter"; }
};

}  // namespace Culvane::LOD
