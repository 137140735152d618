#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Waypoints {

/// Watches whether a camera sees the renderer on its object.
class RendererVisibility : public Engine::Component {
public:
    Engine::Event<bool> Changed;

    bool IsVisible() const { return visible; }

    void WhenEnabled() override;
    void WhenBecameVisible() override { Become(true); }
    void WhenBecameInvisible() override { Become(false); }

private:
    void Become(bool seen);

    bool visible = false;
};

}  // namespace Waypoints
