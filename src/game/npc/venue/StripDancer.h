#pragma once

#include "engine/core/Component.h"

/// Marks a dancer.
class StripDancer : public Engine::Component {};
