/*
 * Enrols an object's sphere in the culling group with its key and in the manager, which calls back
 * each frame to update the object's parts. Enabling does nothing until the start, which collects
 * the parts and then enrols by calling WhenEnabled itself. Disabling leaves both, but keeps the
 * group in cacheGroup so that destruction can still take the target out at once.
 */
#include "game/city/optimizer/Optimizer.h"

#include <utility>

#include "game/city/lod/LOD.h"
#include "game/city/optimizer/IOptimizer.h"
#include "game/city/optimizer/OptimizerManager.h"

namespace Culvane {

using namespace Engine;

void Optimizer::WhenStarted() {
    m_HasStarted = true;
    _optimizers = GetComponents<IOptimizer>();
    WhenEnabled();
}

void Optimizer::WhenEnabled() {
    if (!m_HasStarted) return;
    _bounds = SphereNow();
    m_Group = Culling::CullingGroup::Find(m_GroupKey);
    if (m_Group) m_Group->Add(this);
    manager = Culvane::LOD::OptimizerManager::Instance();
    if (manager) manager->AddOptimizer(this);
}

void Optimizer::WhenDisabled() {
    if (m_Group) {
        // m_Group is emptied before the removal, so from here on IsVisible goes by manualVisible
        // alone and GetDistance gives -1.
        cacheGroup = std::exchange(m_Group, nullptr);
        cacheGroup->Remove(this);
    }
    if (manager && !quitting) manager->RemoveOptimizer(this);
}

void Optimizer::WhenDestroyed() {
    if (cacheGroup && !quitting) std::exchange(cacheGroup, nullptr)->RemoveAtOnce(this);
}

void Optimizer::WhenQuitting() {
    quitting = true;
}

Culling::Sphere Optimizer::SphereNow() const {
    return {Object().Position() + _offset, _radius};
}

Culling::Sphere Optimizer::Bounds() {
    if (updateMode == Culling::UpdateMode::Dynamic) _bounds = SphereNow();
    return _bounds;
}

bool Optimizer::IsVisible() const {
    return manualVisible && (!m_Group || IsCameraVisible());
}

bool Optimizer::IsCameraVisible() const {
    return m_Group->IsVisible(*this);
}

int Optimizer::GetDistance() const {
    return m_Group ? m_Group->Band(*this) : -1;
}

void Optimizer::OptimizerUpdate(float deltaTime) {
    for (const auto& part : _optimizers) {
        if (part) part->OptimizerUpdate(deltaTime);
    }
}

}  // namespace Culvane
