#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Quests {

/// Shows a quest's warning for a moment. It sits on an object of the interface that stays active.
class AlertDisplay : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Panel;
    Engine::Ref<Engine::Gui::Label> Label;
    float Duration = 3.0f;  ///< Seconds of game time.

    /// On the scene's display, or as a toast when there is none.
    static void ShowAlert(const std::string& text);

    void Show(const std::string& text);
};

}  // namespace Quests
