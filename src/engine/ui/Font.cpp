/*
 * Makes the two built-in fonts on first request and hands the same shared asset to later callers.
 */
#include "engine/ui/Font.h"

namespace Engine::Gui {

Ref<Font> Font::Regular() {
    static Ref<Font> font;
    if (!font) font = MakeAsset<Font>("Regular");
    return font;
}

Ref<Font> Font::Bold() {
    static Ref<Font> font;
    if (!font) {
        font = MakeAsset<Font>("Bold");
        font->IsBold = true;
    }
    return font;
}

}  // namespace Engine::Gui
