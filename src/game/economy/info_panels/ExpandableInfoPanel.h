#pragma once

#include "engine/Forward.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec3.h"
#include "game/economy/info_panels/ShopInfoPanel.h"

namespace Game::Shop {

/// An info panel with a block of details that folds out.
class ExpandableInfoPanel : public ShopInfoPanel {
public:
    bool m_ExpandFullInfo = false;
    Engine::Ref<Engine::Gui::Image> m_Icon;
    Engine::Ref<Engine::Gui::CanvasGroup> m_FullInfoPanel;
    Engine::Ref<Engine::SceneObject> m_Arrow;
    Engine::Vec3 m_ArrowRotationNormal;  ///< Euler angles.
    Engine::Vec3 m_ArrowRotationExpanded{0.0f, 0.0f, 180.0f};
    float m_SliderFillSpeed = 2.0f;
    Engine::Curve m_AlphaCurve;
    float m_AnimationSpeed = 1.0f;

    void ShowFullInfoToggle() { m_ExpandFullInfo = !m_ExpandFullInfo; }

    void ShowInfo(Engine::Ref<Items::GameItem> incItem) override;
    void WhenEnabled() override;
    void EachFrame() override;

protected:
    /// 0 folded to 1 open.
    float Openness() const { return m_AlphaCurve.Evaluate(m_AnimaitonProgress); }
    void EaseBar(Engine::Ref<Engine::Gui::Slider> bar, float target) const;

    float m_AnimaitonProgress = 0.0f;
};

}  // namespace Game::Shop
