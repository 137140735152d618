#pragma once

#include "engine/core/Component.h"

/// Authoring: gives each detail group below it one level, its own object's renderer.
class AssignLODTool : public Engine::Component {
public:
    void Assign();
};
