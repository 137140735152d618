#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Kr::Scripts {

/// A thing in the scene that quests find by name.
class IKr_Entity {
public:
    virtual ~IKr_Entity() = default;

    virtual const std::string& ID() const = 0;
    virtual int Order() const = 0;  ///< Ranks those of one name.
    virtual void SetActive(bool value) = 0;
    virtual Engine::Ref<Engine::SceneObject> GetCurrentContent() = 0;
    virtual Engine::Ref<Engine::SceneObject> EntityObject() const = 0;  ///< The object that carries it.
};

}  // namespace Kr::Scripts
