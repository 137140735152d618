#pragma once

#include <string>

#include "engine/core/Owned.h"
#include "engine/core/Ref.h"

namespace Culvane::LOD {

class LOD;

/// Something done when an object enters or leaves a band of detail.
class LODAction {
public:
    virtual ~LODAction() = default;

    Engine::Ref<LOD> Parent() const { return parent; }
    void SetParent(Engine::Ref<LOD> value) { parent = value; }
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual std::string NameAction() const = 0;

private:
    Engine::Ref<LOD> parent;
};

/// Holds one action of any kind.
struct LODActionSelector {
    Engine::Owned<LODAction> _action;

    std::string NameAction() const { return _action ? _action->NameAction() : std::string(); }
};

}  // namespace Culvane::LOD
