/*
 * Shows the bar only while the stat is above zero and below its maximum, and gives it the camera's
 * rotation on each such update. Camera, text and children are looked up until found. Hiding works
 * on the children, not on the object itself.
 */
#include "game/ui/displays/WorldStatBar.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/system/Text.h"

using namespace Engine;

void WorldStatBar::UpdateDisplayValue() {
    FindParts();
    const bool hurt = current > 0 && current < max;
    SetStatBarActive(hurt);
    if (!hurt) return;
    // Here max is above current and so above 0; 30 of 120 gives a scale of 0.25 and the text
    // "25/100".
    percentage = current / max;
    SpriteFrontTrf->SetLocalScale(SpriteFrontTrf->LocalScale().WithX(percentage));
    if (TextMesh) TextMesh->Text = Text::Number(percentage * 100, "0") + ofHundredString;
    if (CamTrf) Object().SetRotation(CamTrf->Rotation());
}

void WorldStatBar::SetStatBarActive(bool on) {
    if (std::exchange(isSetActive, on) == on) return;
    for (const auto& child : Children) child->SetActive(on);
}

void WorldStatBar::WhenStarted() {
    FindParts();
}

void WorldStatBar::FindParts() {
    if (!CamTrf && Camera::Main()) CamTrf = Camera::Main()->Object();
    // Inactive parts are searched too, since SetStatBarActive may have switched the text off.
    if (!TextMesh) TextMesh = GetComponentInChildren<TextRenderer>(Inactive::Include);
    if (Children.empty()) Children = Object().Children();
}
