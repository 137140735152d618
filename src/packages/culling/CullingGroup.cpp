/*
 * Keeps a list of watched spheres and, once a frame, works out for each whether it is in view and
 * in which distance band it lies. Targets pass from waiting to entries in UpdateTargets, and each
 * stores its index there so that PlaceOf finds it without a search. Look updates the entries first
 * and tells the changed targets afterwards, so listeners run when the walk over entries is over.
 */
#include "packages/culling/CullingGroup.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Culling {

using namespace Engine;

namespace {

std::vector<Ref<CullingGroup>>& EnabledGroups() {
    static std::vector<Ref<CullingGroup>> groups;
    return groups;
}

}  // namespace

Ref<CullingGroup> CullingGroup::Find(int key) {
    for (const Ref<CullingGroup>& group : EnabledGroups()) {
        if (group->Key == key) return group;
    }
    return nullptr;
}

void CullingGroup::Add(Ref<ITarget> target) {
    if (PlaceOf(*target) < 0 && std::find(waiting.begin(), waiting.end(), target) == waiting.end()) {
        waiting.push_back(target);
    }
}

void CullingGroup::Remove(Ref<ITarget> target) {
    std::erase(waiting, target);
    const int place = target ? PlaceOf(*target) : -1;
    if (place < 0) return;
    // Only the owner is cleared: erasing here would shift the places that later targets hold.
    entries[place].Owner = nullptr;
    target->SetIndexTarget(-1);
}

void CullingGroup::RemoveAtOnce(Ref<ITarget> target) {
    Remove(target);
    DropRemoved();
}

void CullingGroup::UpdateTargets() {
    // Takes the list first, so a target added while spheres are read waits for the next call.
    for (const Ref<ITarget>& target : std::exchange(waiting, {})) {
        if (!target) continue;
        target->SetIndexTarget(static_cast<int>(entries.size()));
        entries.push_back({.Owner = target.As<Referent>(),
                           .Target = target.Get(),
                           .Moves = target->BoundingSphereUpdateMode() == UpdateMode::Dynamic,
                           .Bounds = target->UpdateAndGetBoundingSphere()});
    }
    DropRemoved();
}

void CullingGroup::WhenEnabled() {
    // Before anything else is prepared, so that what a listener switches on shows in this very frame.
    constexpr int First = -100;
    static bool joined = false;
    // One hook serves all groups, so it is joined just once, by the first enabling.
    if (!std::exchange(joined, true)) Frame::Join(Phase::Prepare, &CullingGroup::LookWithAll, First);
    EnabledGroups().emplace_back(this);
}

void CullingGroup::WhenDisabled() {
    std::erase(EnabledGroups(), Ref<CullingGroup>(this));
}

void CullingGroup::LookWithAll() {
    // Walks a copy, because listeners may enable or disable groups meanwhile.
    for (const Ref<CullingGroup>& group : std::vector(EnabledGroups())) {
        if (group) group->Look();
    }
}

int CullingGroup::PlaceOf(const ITarget& target) const {
    // The copy of a live target starts out with its original's index.
    const int place = target.IndexTarget();
    const bool holds =
        place >= 0 && place < std::ssize(entries) && entries[place].Owner && entries[place].Target == &target;
    return holds ? place : -1;
}

CullingEvent CullingGroup::StateOf(const ITarget& target) const {
    constexpr CullingEvent NotLookedAt{.IsVisible = true};
    const int place = PlaceOf(target);
    return place < 0 ? NotLookedAt : entries[place].State.value_or(NotLookedAt);
}

void CullingGroup::DropRemoved() {
    if (std::erase_if(entries, [](const Entry& entry) { return !entry.Owner; }) == 0) return;
    // Closing gaps moves later entries: after the middle of three goes, the last one's index turns
    // from 2 to 1.
    for (int place = 0; place < std::ssize(entries); ++place) entries[place].Target->SetIndexTarget(place);
}

void CullingGroup::Look() {
    const Ref<Engine::Camera> camera = Camera ? Camera : Engine::Camera::Main();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const Frustum view = camera->ViewFrustum();
    const Vec3 reference = (ReferencePoint ? *ReferencePoint : camera->Object()).Position();

    std::vector<Ref<ITarget>> changed;
    for (Entry& entry : entries) {
        if (!entry.Owner) continue;
        if (entry.Moves) entry.Bounds = entry.Target->UpdateAndGetBoundingSphere();
        const float distance = Vec3::Distance(entry.Bounds.Center, reference) - entry.Bounds.Radius;
        // Finds the first limit not below the distance. With limits 10 and 20, a centre 17 away
        // with radius 2 gives 15 and band 1; exactly 10 is still band 0, and 25 gives band 2, out
        // of range.
        const auto band = std::ranges::lower_bound(Distances, distance);
        const bool inRange = Distances.empty() || band != Distances.end();
        const CullingEvent state{inRange && view.Intersects(entry.Bounds.Center, entry.Bounds.Radius),
                                 static_cast<int>(band - Distances.begin())};
        // An entry not looked at before has no state, which differs from any result, so a new
        // target is told too.
        if (std::exchange(entry.State, state) != state) changed.emplace_back(entry.Owner.Id());
    }
    for (const Ref<ITarget>& target : changed) {
        // An earlier listener may have removed or destroyed this one.
        if (!target || PlaceOf(*target) < 0) continue;
        Shielded(target.As<Referent>().Get(), "OnStateChanged",
                 [&] { target->OnStateChanged().Raise(StateOf(*target)); });
    }
}

}  // namespace Culling
