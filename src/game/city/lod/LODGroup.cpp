/*
 * Passes entering and leaving on to the band's actions in list order. Each selector must hold an
 * action, as none is checked.
 */
#include "game/city/lod/LODGroup.h"

namespace Culvane::LOD {

using namespace Engine;

void LODGroup::OnEnter() {
    for (const LODActionSelector& selector : _actions) selector._action->OnEnter();
}

void LODGroup::OnExit() {
    for (const LODActionSelector& selector : _actions) selector._action->OnExit();
}

std::string LODGroup::ToString() const {
    return fmt::format("LOD{0}", index);
}

}  // namespace Culvane::LOD
