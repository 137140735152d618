/*
 * Holds the requirement notice's widgets and its animation settings. The state says where the
 * panel is heading, and the private progress says how far it has come.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Curve.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Tells which level or VIP level an item still needs.
class ShopInfoRequirementPanel : public Engine::Component {
public:
    enum class AnimationState { HIDE, SHOW };

    AnimationState m_State = AnimationState::HIDE;
    Engine::Ref<Engine::SceneObject> m_Panel;
    Engine::Ref<Engine::Gui::CanvasGroup> m_CanvasPanel;
    Engine::Ref<Engine::SceneObject> m_SeparatorObject;
    Engine::Ref<Engine::SceneObject> m_VIPObject;
    Engine::Ref<Engine::Gui::Label> m_VIPText;
    Engine::Ref<Engine::SceneObject> m_LvlObject;
    Engine::Ref<Engine::Gui::Label> m_LvlText;
    // Turns the even progress between 0 and 1 into the alpha, which also sets the slide. A value
    // above 0 blocks the pointer.
    Engine::Curve m_AlphaCurve;
    // Progress per second of real time: at 1 a full fade takes one second, at 2 half a second.
    float m_AnimationSpeed = 1.0f;

    void ShowItemRequirement(Engine::Ref<Items::GameItem> item, bool isAvailable);
    void JumpToVIP();
    void JumpToExp();

    void WhenEnabled() override;
    void EachFrame() override;

private:
    float m_AnimaitonProgress = 0.0f;
    bool vipLow = false;
    bool levelLow = false;
};

}  // namespace Game::Shop
