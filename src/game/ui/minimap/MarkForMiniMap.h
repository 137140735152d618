#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace Game::MiniMap {

class MiniMap;

/// Shows its object as an icon on the map, or as an arrow at the map's edge.
class MarkForMiniMap : public Engine::Component {
public:
    static constexpr int MMLayer = 21;
    static constexpr float MarkVisibleOffset = 13.0f;
    static constexpr float ScaleCounterReduction = 8.0f;

    Engine::Ref<Engine::Sprite> IconImage;
    Engine::Ref<Engine::Sprite> ArrowImage;
    bool RotateArrow = true;
    bool FullMapArrow = true;
    float NotFullMapVisibleRange = 0.0f;  ///< Metres.
    Engine::Color Color{1, 1, 1, 1};
    float IconScale = 20.0f;
    float ArrowScale = 90.0f;
    float SortLayer = 0.0f;  ///< Height above the map plane; higher icons cover lower ones.

    /// Empty until the icon is drawn.
    Engine::Ref<Engine::SpriteRenderer> DrawnIconSprite() const { return drawedIconSprite; }

    virtual void DrawIcon();
    virtual void MarckOnClick() {}

    void Init();
    void ShowIcon();
    void HideIcon();
    void RotateIcon(const Engine::Vec3& eulerRotation);
    void DrawArrow(const Engine::Vec3& position, bool draw);
    /// While it runs, an arrow at the small map's edge stands in for an icon that is out of range.
    Engine::Routine CheckVisibility();

    void WhenAwake() override;
    void EachFrame() override;
    void WhenDestroyed() override;

protected:
    /// Lets taps on the full map reach MarckOnClick, within `reach` times the icon's size.
    void MakeIconClickable(float reach);

    Engine::Ref<Engine::SceneObject> drawedIcon;
    Engine::Ref<Engine::SceneObject> drawedArrow;
    Engine::Ref<Engine::SpriteRenderer> drawedIconSprite;
    Engine::Ref<Engine::SpriteRenderer> drawedArrowSprite;
    bool drawing = false;
    float iconY = 0.0f;
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Engine::SceneObject> parent;
    float visibleRange = 0.0f;
    Engine::Ref<MiniMap> miniMap;

private:
    Engine::Ref<Engine::SpriteRenderer> CreatePicture(const std::string& name, Engine::Ref<Engine::Sprite> sprite,
                                                      float scale) const;
    Engine::Vec3 PlaceOnMap() const;
    void SetDrawing(bool value);
};

}  // namespace Game::MiniMap
