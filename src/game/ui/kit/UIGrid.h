#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/ui/kit/ILayoutGroup.h"

namespace OmbrixEngine::UI {

enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

/// The cell width to use when the last row holds col items.
struct VariantSizeWithQuantity {
    int col = 0;
    float size = 0.0f;
};

/// Lays its children out in rows of equal cells.
class UIGrid : public Engine::Component, public ILayoutGroup {
public:
    Engine::Vec2 cellSize;
    std::vector<VariantSizeWithQuantity> variantCellSize;
    int col = 1;
    bool hideInactive = false;  ///< Inactive children take no cell.
    Sorting sorting = Sorting::None;
    Engine::Vec2 pivot{0.5f, 0.5f};
    Engine::Vec2 alignment{0.5f, 0.5f};
    std::function<int(Engine::Ref<Engine::SceneObject>, Engine::Ref<Engine::SceneObject>)>
        onCustomSort;  ///< Negative when the first goes first.

    int CurrentCol() const;
    void Reposition() override;
    std::vector<Engine::Vec3> GetSortPosition(int count) const;

protected:
    virtual void Sort(std::vector<Engine::Ref<Engine::SceneObject>>& /*list*/) {}

private:
    std::vector<Engine::Ref<Engine::SceneObject>> Cells() const;
    void SortCells(std::vector<Engine::Ref<Engine::SceneObject>>& cells);
};

}  // namespace OmbrixEngine::UI
