/*
 * Makes a warning panel pulse by fading its image back and forth between two alpha limits while it
 * is active.
 */
#include "game/ui/hud/DangerIndicator.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace Game::UI {

using namespace Engine;

Ref<DangerIndicator> DangerIndicator::Instance() {
    // Covers calls made before WhenAwake has set the instance.
    if (!instance) instance = FindInScenes<DangerIndicator>();
    return instance;
}

void DangerIndicator::Activate() {
    SetShown(true);
}

void DangerIndicator::Deactivate() {
    SetShown(false);
}

void DangerIndicator::SetShown(bool shown) {
    IsActive = shown;
    if (Panel) Panel->SetActive(shown);
}

void DangerIndicator::WhenAwake() {
    if (!instance) instance = this;
    if (Panel) panelImage = Panel->GetComponent<Gui::Image>();
    if (!panelImage) Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    Deactivate();
}

void DangerIndicator::EachFrame() {
    if (!IsActive || !panelImage) return;
    const float alpha = panelImage->RenderAlpha();
    // A fade is still running until alpha reaches its limit; only then does the direction turn, so
    // a fade is not restarted every frame.
    if (increase ? alpha < MaxAlpha : alpha > MinAlpha) return;
    increase = !increase;
    panelImage->CrossFadeAlpha(increase ? MaxAlpha : MinAlpha, Duration);
}

}  // namespace Game::UI
