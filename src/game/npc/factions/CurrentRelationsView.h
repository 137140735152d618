#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/npc/factions/Faction.h"

namespace Game::Factions {
class RelationManager;
}

namespace Velmo::CustomizableUI {
class PaletteColor;
}

/// The row of wanted stars. Content binds UpdateValues to the relation event.
class CurrentRelationsView : public Engine::Component {
public:
    /// One star.
    struct RelationImage {
        Engine::Ref<Engine::Gui::Image> image;
        float relation = 0.0f;  ///< Lit while the standing is below this.
        Engine::Ref<Velmo::CustomizableUI::PaletteColor> color;
    };

    Engine::Ref<Game::Factions::RelationManager> m_RelationManager;
    Game::Factions::Faction m_ObservedFaction = Game::Factions::Faction::Police;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_NormalColor;
    std::vector<RelationImage> m_RelationViews;

    void UpdateValues();

    void WhenEnabled() override { UpdateValues(); }
};
