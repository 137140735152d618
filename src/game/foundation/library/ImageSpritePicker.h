#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace OmbrixEngine::Core {

/// Shows one of a set of pictures on the image of its object.
class ImageSpritePicker : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Sprite>> frames;
    bool isPixelPerfect = false;  ///< Resize the image to each picture.

    Engine::Ref<Engine::Gui::Image> Image();
    void setFrameIndex(int index);
    void setFrameIndex(bool flag) { setFrameIndex(flag ? 1 : 0); }

private:
    Engine::Ref<Engine::Gui::Image> cacheImage;
};

}  // namespace OmbrixEngine::Core
