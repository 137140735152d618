#pragma once

#include "engine/core/Component.h"

/// Authoring: marks models whose detail levels are to be assigned.
class AssignLODTool : public Engine::Component {};
