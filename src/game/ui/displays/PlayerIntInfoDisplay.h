#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/player/progress/PlayerInfoType.h"
#include "game/ui/displays/PlayerInfoDisplayBase.h"

namespace Game::UI {

/// Shows one of the player's counters as a number.
class PlayerIntInfoDisplay : public PlayerInfoDisplayBase {
public:
    /// The money display enabled last; reward coins fly to it.
    static inline Engine::Ref<PlayerIntInfoDisplay> LastPlayerIntInfoDisplay;

    Engine::Ref<Engine::SceneObject> pointAttractor;
    Game::Character::PlayerInfoType InfoType{};
    Engine::Ref<Engine::Gui::Label> TextLink;
    std::string m_Prefix;
    Engine::Event<> OnMax;

    void Hack();

    void WhenEnabled() override;

protected:
    Game::Character::PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;
};

}  // namespace Game::UI
