/*
 * Declares the map panel's settings and the little state it needs for pulsing a mark. The manager
 * reference is taken on enabling, so the methods that may run earlier test it for null.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

class MenuPanelManager;

namespace Game::Character::CharacterController {
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::GlobalComponent {

class Metro;
class MetroManager;

/// The map on which a destination is picked.
class MetroPanel : public Engine::Component {
public:
    /// How the chosen station's mark pulses.
    struct AnimationSetup {
        // Multiplies MetroMapMarkScale in the swelling half, so 2 on a map scale of 1.5 aims for
        // 3.
        float Scale = 2;
        Engine::Color StartColor;
        Engine::Color EndColor;
        // Length of a whole pulse, half swelling and half shrinking.
        float timePerFrame = 2;  ///< Seconds.
    };

    // The scale that marks return to when the panel is disabled; MetroMapMarkScale applies while
    // it is open.
    float MetroMapMarkDefaultScale = 0;
    float MetroMapMarkScale = 0;
    Engine::Color m_DefaultColor{1, 1, 1, 1};
    Engine::Ref<Engine::Animator> MetroPaneleAnimator;
    Engine::Ref<::MenuPanelManager> MenuManager;
    AnimationSetup AnimationSettings;

    static Engine::Ref<MetroPanel> Instance() { return instance; }
    void Open();
    void CheckSelected();

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;

private:
    void Pulse();

    static inline Engine::Ref<MetroPanel> instance;

    Engine::Ref<MetroManager> manager;
    // The station whose mark is pulsing, which can differ from the destination for one frame after
    // a change.
    Engine::Ref<Metro> animatedMetro;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    float timer = 0;
};

}  // namespace Game::GlobalComponent
