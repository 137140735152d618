#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Owned.h"
#include "engine/core/Ref.h"

namespace Culvane::Cull {

/// Something done when an object comes into or goes out of sight.
class CullAction {
public:
    virtual ~CullAction() = default;

    Engine::Ref<Engine::SceneObject> MainTarget() const { return mainTarget; }
    void SetMainTarget(Engine::Ref<Engine::SceneObject> value) { mainTarget = value; }
    virtual void OnVisible() = 0;
    virtual void OnInvisible() = 0;
    virtual std::string NameAction() const = 0;

private:
    Engine::Ref<Engine::SceneObject> mainTarget;
};

/// Holds one action of any kind.
struct CullActionSelector {
    Engine::Owned<CullAction> _action;

    std::string NameAction() const { return _action ? _action->NameAction() : std::string(); }
};

/// Tells each action, in order, that its object is seen or unseen.
void RunActions(const std::vector<CullActionSelector>& actions, bool isVisible);

}  // namespace Culvane::Cull
