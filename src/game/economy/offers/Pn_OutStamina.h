#pragma once

#include "engine/core/Component.h"

/// Marks the panel that says the hero is out of stamina.
class Pn_OutStamina : public Engine::Component {};
