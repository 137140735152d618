/*
 * Holds the label, figure and fill image of one stat row, which SetData updates together so that
 * they describe the same value.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Kr::Scripts {

/// A stat's name, figure and fill.
class StatItem : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> nameStatText;
    Engine::Ref<Engine::Gui::Label> valueText;
    Engine::Ref<Engine::Gui::Image> fillProcess;

    void SetData(const std::string& labelText, float value, float maxValue);
};

}  // namespace Kr::Scripts
