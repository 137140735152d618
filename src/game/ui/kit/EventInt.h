#pragma once

#include "engine/core/Event.h"

using EventInt = Engine::Event<int>;
