#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/render/Picture.h"

/// Passes the picture of its camera through a grey-scale material.
class CameraGreyScale : public Engine::Component, public Engine::IPictureFilter {
public:
    Engine::Ref<Engine::Material> mat;

    void WhenStarted() override;
    void FilterPicture(Engine::Picture& picture) override;
};
