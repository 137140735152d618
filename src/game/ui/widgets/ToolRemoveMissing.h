#pragma once

#include "engine/core/Component.h"

/// Marks an object for clean-up while authoring.
class ToolRemoveMissing : public Engine::Component {};
