#pragma once

#include "engine/core/Asset.h"

namespace Engine::Gui {

/// A typeface for labels. Both built-in ones cover Latin and Cyrillic.
class Font : public Asset {
public:
    bool IsBold = false;

    static Ref<Font> Regular();
    static Ref<Font> Bold();
};

}  // namespace Engine::Gui
