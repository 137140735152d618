/*
 * Carries out the kinds of cull action, several of which just pass their whole list to a shared
 * switching helper. Most keep nothing between calls, but the pool action remembers what it
 * borrowed and the render action may fill its list on first use.
 */
#include "game/city/culling/CullActions.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/city/optimizer/Switches.h"
#include "game/foundation/pool/PoolManager.h"

namespace Culvane::Cull {

using namespace Engine;
using Game::GlobalComponent::PoolManager;

void CullActionDisableComponent::OnVisible() {
    SetAllEnabled(behaviours, true);
}

void CullActionDisableComponent::OnInvisible() {
    SetAllEnabled(behaviours, false);
}

void CullActionDeActiveObject::OnVisible() {
    SetAllActive(gos, true);
}

void CullActionDeActiveObject::OnInvisible() {
    SetAllActive(gos, false);
}

void CullActionDeActiveCollider::OnVisible() {
    SetAllEnabled(cols, true);
}

void CullActionDeActiveCollider::OnInvisible() {
    SetAllEnabled(cols, false);
}

void CullActionKinematic::OnVisible() {
    SetAllKinematic(rigs, value);
}

void CullActionKinematic::OnInvisible() {
    SetAllKinematic(rigs, !value);
}

void SpawnPoolObject::OnVisible() {
    // A repeated call would otherwise borrow a second object and lose track of the first.
    if (spawnedOject) return;
    spawnedOject = PoolManager::Instance()->GetFromPool(prefab);
    spawnedOject->SetPosition(parent->Position());
    spawnedOject->SetParent(parent);
}

void SpawnPoolObject::OnInvisible() {
    // Clearing the reference lets the next OnVisible borrow again and keeps a repeated OnInvisible
    // from returning the object twice.
    if (spawnedOject) PoolManager::Instance()->ReturnToPool(std::exchange(spawnedOject, nullptr));
}

void CullActionEditorEvent::OnVisible() {
    onVisibleEvent.Raise();
}

void CullActionEditorEvent::OnInvisible() {
    onInvisibleEvent.Raise();
}

void CullActionDisableRender::OnVisible() {
    Show(!invert);
}

void CullActionDisableRender::OnInvisible() {
    Show(invert);
}

void CullActionDisableRender::Show(bool shown) {
    // A list filled by hand wins over collecting. Collecting needs the main target to be set.
    if (autoCollect && _renders.empty()) _renders = MainTarget()->GetComponentsInChildren<Renderer>();
    SetAllEnabled(_renders, shown);
}

}  // namespace Culvane::Cull
