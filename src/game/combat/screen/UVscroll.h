#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Slides the texture of one material of the object's renderer.
class UVscroll : public Engine::Component {
public:
    int materialId = 0;
    float scrollSpeedX = 0.5f;  ///< Texture widths per second.
    float scrollSpeedY = 0.5f;

    void WhenStarted() override;
    void EachFrame() override;

private:
    Engine::Ref<Engine::Renderer> rend;
};
