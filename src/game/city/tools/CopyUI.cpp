/*
 * Copies size and anchored position from OldUI to NewUI by index, leaving the rest of each target
 * as it was.
 */
#include "game/city/tools/CopyUI.h"

#include "engine/ui/Rectangle.h"

using namespace Engine;

namespace {

void CopyRectTransform(const Gui::Rectangle& from, Gui::Rectangle& to) {
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition(from.AnchoredPosition());
}

}  // namespace

void CopyUI::GetRectObject() {
    // NewUI sets the count; a shorter OldUI makes at() throw.
    for (std::size_t index = 0; index < NewUI.size(); ++index) CopyRectTransform(*OldUI.at(index), *NewUI[index]);
}

void CopyUI::ClearObject() {
    OldUI.clear();
    NewUI.clear();
}
