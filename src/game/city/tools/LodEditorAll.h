#pragma once

#include "engine/core/Component.h"

/// Authoring: marks a branch whose detail levels are edited together.
class LodEditorAll : public Engine::Component {};
