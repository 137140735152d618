/*
 * Sets an outline style on the renderers in its tree while wanted, and remembers which it marked
 * so that Unmark can reset them. AfterFrame walks the tree anew just when the wanted state or the
 * tree revision has changed.
 */
#include "packages/effects/Outline.h"

namespace Effects {

using namespace Engine;

void Outline::LoadProfile(Ref<OutlineProfile> profile) {
    Profile = profile;
    Refresh();
}

void Outline::Refresh() {
    // Renderers that have left the tree lose their outline here.
    Unmark();
    shown = IsWanted();
    if (!shown) return;
    treeRevision = Object().TreeRevision();
    marked = GetComponentsInChildren<Renderer>();
    for (const Ref<Renderer>& renderer : marked) renderer->Outline = Profile ? Profile->Style : OutlineStyle{};
}

void Outline::AfterFrame() {
    if (shown != IsWanted() || (shown && treeRevision != Object().TreeRevision())) Refresh();
}

void Outline::WhenDisabled() {
    Unmark();
}

void Outline::Unmark() {
    shown = false;
    for (const Ref<Renderer>& renderer : std::exchange(marked, {})) {
        if (renderer) renderer->Outline.reset();
    }
}

}  // namespace Effects
