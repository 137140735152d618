#pragma once

#include "engine/core/Component.h"

/// Turns the sky slowly.
class SkyboxRotate : public Engine::Component {
public:
    void EachStep() override;
};
