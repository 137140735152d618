#pragma once

#include "engine/core/Component.h"

namespace Game::MiniMap {

class MarkForMiniMap;

/// Passes a tap on a map icon to its mark.
class MarkButton : public Engine::Component {
public:
    Engine::Ref<MarkForMiniMap> mark;

    void Init(Engine::Ref<MarkForMiniMap> owner) { mark = owner; }
    void OnMarkClick();
};

}  // namespace Game::MiniMap
