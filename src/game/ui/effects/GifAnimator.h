#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

struct GifImage {
    Engine::Ref<Engine::Sprite> Frame;
    float Delay = 0.0f;  ///< Seconds.
};

/// Plays a loop of pictures on an image.
class GifAnimator : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> m_TargetImage;
    std::vector<GifImage> m_Images;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Engine::Routine Play();
};
