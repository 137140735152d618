/*
 * Sets the icon and text of a reward line, and lets a line act as a template that copies itself
 * into a list. The Add methods change the copy only, so the template can be reused.
 */
#include "game/economy/achievement_views/BonusInfoPrimitive.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/library/StringsUtility.h"

using namespace Engine;

void BonusInfoPrimitive::SetIcon(Ref<Sprite> sprite) {
    m_Icon->Sprite = sprite;
}

void BonusInfoPrimitive::SetLabel(const std::string& text) {
    m_Label->Text = text;
}

void BonusInfoPrimitive::AddAmountTo(Ref<SceneObject> list, int amount) const {
    CopyInto(list)->SetLabel(StringsUtility::FormatNumber(amount));
}

void BonusInfoPrimitive::AddIconTo(Ref<SceneObject> list, Ref<Sprite> icon) const {
    CopyInto(list)->SetIcon(icon);
}

Ref<BonusInfoPrimitive> BonusInfoPrimitive::CopyInto(Ref<SceneObject> list) const {
    const auto line = Instantiate(Ref(this), list);
    // Makes the copy visible even if the template is inactive.
    line->Object().SetActive(true);
    return line;
}
