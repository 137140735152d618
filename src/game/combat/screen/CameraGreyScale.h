#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Passes the picture of its camera through a grey-scale material.
class CameraGreyScale : public Engine::Component {
public:
    Engine::Ref<Engine::Material> mat;
};
