#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Base of the effects that draw a graphic with a shader of their own.
class UISpriteColorBase : public Engine::Component {
public:
    Engine::Ref<Engine::Shader> m_Shader;

protected:
    virtual void Initialize() {}
    virtual void UpdateShader() = 0;

    Engine::Ref<Engine::Gui::Graphic> uispriteRenderer;
};
