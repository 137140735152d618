#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Animates a highlight circle.
class CircleHighlight : public Engine::Component {
public:
    Engine::Ref<Engine::Renderer> m_Renderer;
    Engine::Ref<Engine::SpriteRenderer> m_ControlSpriteRender;  ///< Optional source of the colour.
    float m_Speed = 1.0f;

    void EachFrame() override;
};
