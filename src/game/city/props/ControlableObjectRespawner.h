/*
 * Adds to ObjectRespawner a change of template that is carried out by a routine.
 */
#pragma once

#include "game/city/props/ObjectRespawner.h"
#include "game/city/props/RespawnedObjectType.h"

namespace Game::GlobalComponent {

/// A respawner whose template can be swapped.
class ControlableObjectRespawner : public ObjectRespawner {
public:
    // The swap waits while a controlled vehicle is in use, so GetControlledObject may still give
    // the old object after this call.
    void SetNewObject(Engine::Ref<Engine::SceneObject> newObject, RespawnedObjectType newObjectType,
                      bool instantReturn);
    Engine::Ref<Engine::SceneObject> GetControlledObject() const { return controlledObject; }

private:
    bool IsVehicleInUse() const;
    Engine::Routine Swap(Engine::Ref<Engine::SceneObject> newObject, RespawnedObjectType newObjectType,
                         bool instantReturn);
};

}  // namespace Game::GlobalComponent
