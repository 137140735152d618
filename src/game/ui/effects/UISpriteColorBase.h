#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Base of the effects that draw a graphic with a shader of their own.
class UISpriteColorBase : public Engine::Component {
public:
    Engine::Ref<Engine::Shader> m_Shader;

    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override;

protected:
    virtual void Initialize() {}
    virtual void UpdateShader() = 0;

    Engine::Ref<Engine::Gui::Graphic> uispriteRenderer;

private:
    void CreateMaterial(const std::string& name);

    Engine::Ref<Engine::Material> ownMaterial;
};
