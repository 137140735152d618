#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Game::GlobalComponent {

class PdoConfiguration;

/// Steps the street props that have been knocked loose.
class PDOManager : public Engine::Component {
public:
    std::vector<Engine::Ref<PdoConfiguration>> m_PdoConfigs;

    void EachStep() override;
};

}  // namespace Game::GlobalComponent
