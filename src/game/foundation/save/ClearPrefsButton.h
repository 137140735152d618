#pragma once

#include "engine/core/Component.h"

/// Lets a button delete every preference.
class ClearPrefsButton : public Engine::Component {
public:
    void Click();
};
