/*
 * Builds a pack's full colour list by walking from it up through its ancestors.
 */
#include "game/ui/styling/ColorsPack.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "game/ui/styling/PaletteColor.h"

namespace Velmo::CustomizableUI {

using namespace Engine;

Engine::Color RelatedColor::Color() const {
    return paletteColor->Color();
}

std::vector<RelatedColor> ColorsPack::Colors() const {
    std::vector<RelatedColor> merged;
    std::vector<const ColorsPack*> visited;
    // The visited list ends the walk if ancestors form a loop.
    for (const ColorsPack* pack = this; pack && !Contains(visited, pack); pack = pack->ancestor.Get()) {
        visited.push_back(pack);
        for (const RelatedColor& entry : pack->colors) {
            // The nearest pack wins: its Icon hides an ancestor's Icon, while the ancestor's Text
            // is still added.
            if (std::ranges::find(merged, entry.type, &RelatedColor::type) == merged.end()) merged.push_back(entry);
        }
    }
    return merged;
}

}  // namespace Velmo::CustomizableUI
