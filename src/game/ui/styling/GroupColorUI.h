#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

/// A graphic's colour before the group first changed it.
struct CacheGraphicColor {
    Engine::Ref<Engine::Gui::Graphic> key;
    Engine::Color color;
};

/// Recolours a group of graphics together.
class GroupColorUI : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Gui::Graphic>> graphics;
    bool mul = false;  ///< Multiply each graphic's own colour instead of replacing it.
    Engine::Color color{0, 0, 0, 0};

    Engine::Color Color() const { return color; }
    void SetColor(Engine::Color value);

    void WhenEnabled() override;

private:
    Engine::Color OwnColorOf(Engine::Ref<Engine::Gui::Graphic> graphic);

    std::vector<CacheGraphicColor> cacheColor;
};
