#pragma once

#include "engine/core/Component.h"

/// Marks an object that only serves authoring.
class DontSaveInBuild : public Engine::Component {};
