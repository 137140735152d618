#pragma once

#include "engine/core/Component.h"

/// Keeps one copy of the ads object across scene loads.
class AdsPrefabController : public Engine::Component {
public:
    void WhenAwake() override;

private:
    static inline bool created = false;
};
