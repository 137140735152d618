#pragma once

#include <string>

#include "engine/core/Asset.h"

/// Base of the counters that a HUD badge polls.
class CountScriptable : public Engine::Asset {
public:
    float updateDelay = 0.0f;  ///< Seconds between polls.

    float UpdateDelay() const { return updateDelay; }
    virtual bool NeedShow() = 0;
    virtual std::string GetValue() = 0;
};
