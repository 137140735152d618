#pragma once

#include "engine/core/Asset.h"
#include "engine/render/Renderer.h"

namespace Effects {

/// The look of an outline, shared by all that are marked for the same reason.
class OutlineProfile : public Engine::Asset {
public:
    Engine::OutlineStyle Style;
};

/// Draws a line around the meshes on and below its object while it is enabled and highlighted or selected.
class Outline : public Engine::Component {
public:
    Engine::Ref<OutlineProfile> Profile;
    bool Highlighted = false;
    bool Selected = false;

    /// Takes the profile and shows its look at once.
    void LoadProfile(Engine::Ref<OutlineProfile> profile);
    /// Looks for the meshes again. It does so by itself when the tree below it changes.
    void Refresh();

    void AfterFrame() override;
    void WhenDisabled() override;

private:
    bool IsWanted() const { return IsActiveAndEnabled() && (Highlighted || Selected); }
    void Unmark();

    std::vector<Engine::Ref<Engine::Renderer>> marked;
    bool shown = false;
    std::uint32_t treeRevision = 0;
};

}  // namespace Effects
