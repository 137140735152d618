#pragma once

#include <vector>

#include "engine/core/Component.h"

/// Authoring: lays widgets out like their older twins.
class CopyUI : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Gui::Rectangle>> OldUI;
    std::vector<Engine::Ref<Engine::Gui::Rectangle>> NewUI;

    void GetRectObject();
    void ClearObject();
};
