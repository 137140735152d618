#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/city/culling/CullAction.h"

namespace Culvane::Cull {

/// Keeps components off while unseen.
class CullActionDisableComponent : public CullAction {
public:
    std::vector<Engine::Ref<Engine::Component>> behaviours;

    void OnVisible() override;
    void OnInvisible() override;
    std::string NameAction() const override { return "CullActionDisableComponent"; }
};

/// Keeps objects off while unseen.
class CullActionDeActiveObject : public CullAction {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> gos;

    void OnVisible() override;
    void OnInvisible() override;
    std::string NameAction() const override { return "CullActionDeActiveObject"; }
};

/// Keeps colliders off while unseen.
class CullActionDeActiveCollider : public CullAction {
public:
    std::vector<Engine::Ref<Engine::Collider>> cols;

    void OnVisible() override;
    void OnInvisible() override;
    std::string NameAction() const override { return "CullActionDeActiveCollider"; }
};

/// Freezes or frees bodies by sight.
class CullActionKinematic : public CullAction {
public:
    std::vector<Engine::Ref<Engine::RigidBody>> rigs;
    bool value = true;  ///< Kinematic while seen.

    void OnVisible() override;
    void OnInvisible() override;
    std::string NameAction() const override { return "CullActionKinematic"; }
};

/// Borrows an object from the pool while seen.
class SpawnPoolObject : public CullAction {
public:
    Engine::Ref<Engine::SceneObject> prefab;
    Engine::Ref<Engine::SceneObject> parent;

    void OnVisible() override;
    void OnInvisible() override;
    std::string NameAction() const override { return "SpawnPoolObject"; }

private:
    Engine::Ref<Engine::SceneObject> spawnedOject;
};

/// Calls what content bound as sight changes.
class CullActionEditorEvent : public CullAction {
public:
    Engine::Event<> onInvisibleEvent;
    Engine::Event<> onVisibleEvent;

    void OnVisible() override;
    void OnInvisible() override;
    std::string NameAction() const override { return "CullActionEditorEvent"; }
};

/// Hides renderers while unseen, or the reverse.
class CullActionDisableRender : public CullAction {
public:
    bool autoCollect = false;
    bool invert = false;
    std::vector<Engine::Ref<Engine::Renderer>> _renders;

    void OnVisible() override;
    void OnInvisible() override;
    std::string NameAction() const override { return "CullActionDisableRender"; }

private:
    void Show(bool shown);
};

}  // namespace Culvane::Cull
