#pragma once

#include "engine/core/Component.h"
#include "game/city/props/RespawnedObjectType.h"

namespace Game::GlobalComponent {

/// Keeps one pooled object at its spot, and replaces it some time after it goes.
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

protected:
    Engine::Ref<Engine::SceneObject> controlledObject;
    float lostControllTime = 0;
    bool isTaken = false;
    bool awaked = false;
};

}  // namespace Game::GlobalComponent
