#pragma once

#include "engine/core/Component.h"
#include "game/city/props/RespawnedObjectType.h"

namespace Game::Enemy {
class BaseNPC;
}

namespace Game::GlobalComponent {

/// Keeps one pooled object at its spot, and replaces it some time after it goes. It acts only as it is enabled,
/// and destroys its first child, which is taken for a placeholder.
class ObjectRespawner : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    float RespawnTime = 60;  ///< Seconds.
    bool SpawnGuardNpc = false;
    bool SpawnManiacNpc = false;
    bool DebugVal = false;

    bool IsTaken() const { return isTaken; }
    void SetIsTaken(bool value) { isTaken = value; }
    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }

    void WhenEnabled() override;

protected:
    /// Spawns the object if it is due, and shows it.
    void Respawn();

    Engine::Ref<Engine::SceneObject> controlledObject;
    float lostControllTime = 0;
    bool isTaken = false;
    bool awaked = false;

private:
    void Prepare();
    void Spawn();
    void GiveBrain(Engine::Ref<Game::Enemy::BaseNPC> npc) const;
    void Lose(Engine::Ref<Engine::SceneObject> returned);

    bool pickUpTaken = false;
};

}  // namespace Game::GlobalComponent
