/*
 * Bundles the look of a map mark as plain data with read accessors, and its defaults for icon,
 * arrow and colour settings equal those of MarkForMiniMap.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Game::MiniMap {

/// A reusable set of map mark settings.
class MarkMiniMapConfig : public Engine::Asset {
public:
    Engine::Ref<Engine::Sprite> icon;
    Engine::Ref<Engine::Sprite> arrowIcon;
    bool rotateArrow = true;
    bool fullMapArrow = true;
    // The matching field of MarkForMiniMap counts only while its full map arrow flag is off, and a
    // value of 0 then gives no arrow at any distance.
    float notFullMapVisibleRange = 0.0f;
    Engine::Color iconColor{1, 1, 1, 1};
    float iconScale = 20.0f;
    float arrowScale = 90.0f;
    float sortLayer = 0.0f;
    bool highLight = false;
    float highLightScale = 1.0f;
    // MarkForMiniMap divides the full map's camera size by a constant of this value, so a larger
    // divisor means less icon growth.
    int scaleCounterReduction = 8;

    Engine::Ref<Engine::Sprite> Icon() const { return icon; }
    Engine::Ref<Engine::Sprite> ArrowIcon() const { return arrowIcon; }
    bool RotateArrow() const { return rotateArrow; }
    bool FullMapArrow() const { return fullMapArrow; }
    float NotFullMapVisibleRange() const { return notFullMapVisibleRange; }
    Engine::Color IconColor() const { return iconColor; }
    float IconScale() const { return iconScale; }
    float ArrowScale() const { return arrowScale; }
    float SortLayer() const { return sortLayer; }
    bool HighLight() const { return highLight; }
    float HighLightScale() const { return highLightScale; }
    int ScaleCounterReduction() const { return scaleCounterReduction; }
};

}  // namespace Game::MiniMap
