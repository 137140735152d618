#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Mission::UI {

/// A window that describes a mission.
class MissionWindow : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> m_Icon;
    Engine::Ref<Engine::Gui::Label> m_TitleLabel;
    Engine::Ref<Engine::Gui::Label> m_DefinitionLabel;
    Engine::Ref<Engine::Gui::Label> m_ObjectiveLabel;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetTitle(const std::string& text);
    /// These two translate their text.
    void SetDefinition(const std::string& text);
    void SetObjective(const std::string& text);
};

}  // namespace Game::Mission::UI
