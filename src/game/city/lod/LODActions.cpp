/*
 * Implements the effects that a band applies on entering and undoes or replaces on leaving. LOD
 * leaves its bands together, and does so on starting too, so OnExit can run without an earlier
 * OnEnter and must cope with that.
 */
#include "game/city/lod/LODActions.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/city/optimizer/Switches.h"

namespace Culvane::LOD {

using namespace Engine;

void LODRender::OnEnter() {
    SetAllEnabled(_renderers, true);
}

void LODRender::OnExit() {
    SetAllEnabled(_renderers, false);
}

void LODActiveObject::OnEnter() {
    SetAllActive(_gos, true);
}

void LODActiveObject::OnExit() {
    SetAllActive(_gos, false);
}

void LODEnableComponent::OnEnter() {
    SetAllEnabled(_monos, value);
}

// Leaving sets the opposite of value, not the state found on entering. With value false, a
// component that was already off comes out switched on.
void LODEnableComponent::OnExit() {
    SetAllEnabled(_monos, !value);
}

void LODEditorEvent::OnEnter() {
    _onEnter.Raise();
}

// Raised for bands that were not entered as well: with three bands, going from band 0 to band 1
// raises it on each of the three.
void LODEditorEvent::OnExit() {
    _onExit.Raise();
}

void LODEnableShadow::OnEnter() {
    // Without this, a second entry would append after the old modes and OnExit would restore from
    // stale places.
    cacheShadowMode.clear();
    // A destroyed renderer keeps its place in the cache, so that the others are restored by their own index.
    for (const auto& renderer : _renderers) {
        if (!renderer) {
            cacheShadowMode.push_back(ShadowCasting::Off);
            continue;
        }
        renderer->ReceivesShadows = false;
        cacheShadowMode.push_back(std::exchange(renderer->Shadows, ShadowCasting::Off));
    }
}

void LODEnableShadow::OnExit() {
    for (std::size_t index = 0; index < _renderers.size(); ++index) {
        if (!_renderers[index]) continue;
        _renderers[index]->ReceivesShadows = false;
        // The cache is empty if the band was never entered, and the renderer then keeps the shadow
        // mode it has.
        if (index < cacheShadowMode.size()) _renderers[index]->Shadows = cacheShadowMode[index];
    }
}

void LODActiveCollider::OnEnter() {
    SetAllEnabled(_cols, value);
}

void LODActiveCollider::OnExit() {
    SetAllEnabled(_cols, !value);
}

void LODPhysicKinematic::OnEnter() {
    SetAllKinematic(_rigs, value);
}

void LODPhysicKinematic::OnExit() {
    SetAllKinematic(_rigs, !value);
}

void LODActiveAnimator::OnEnter() {
    SetAllEnabled(_animators, value);
}

void LODActiveAnimator::OnExit() {
    SetAllEnabled(_animators, !value);
}

void LODAnimatorFloatParameter::OnEnter() {
    for (const auto& animator : _animators) {
        if (animator) animator->SetFloat(parameter, value);
    }
}

// Writes exitValue, not the number the animator held before entering.
void LODAnimatorFloatParameter::OnExit() {
    for (const auto& animator : _animators) {
        if (animator) animator->SetFloat(parameter, exitValue);
    }
}

}  // namespace Culvane::LOD
