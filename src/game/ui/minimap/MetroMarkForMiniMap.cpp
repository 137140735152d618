/*
 * Lets the player pick a metro destination on the map, using the shared MetroManager to remember
 * the choice between taps. The station's state shows in the icon's tint and sprite, so the methods
 * that change them need an icon that has already been drawn.
 */
#include "game/ui/minimap/MetroMarkForMiniMap.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/city/metro/Metro.h"
#include "game/city/metro/MetroManager.h"
#include "game/city/metro/MetroPanel.h"

namespace Game::MiniMap {

using namespace Engine;
using Game::GlobalComponent::MetroManager;
using Game::GlobalComponent::MetroPanel;

namespace {

constexpr Color BrightYellow{2, 235.0f / 255, 4.0f / 255, 2};

}  // namespace

void MetroMarkForMiniMap::DrawIcon() {
    MarkForMiniMap::DrawIcon();
    MakeIconClickable(ColliderScaleRate);
}

void MetroMarkForMiniMap::MarckOnClick() {
    const auto metro = MetroManager::Instance();
    // Outside the metro a tap changes nothing.
    if (!metro->InMetro) return;
    // The first tap stores this station as the terminus, so a second one finds it equal and starts
    // the ride. Tapping another station in between moves the choice there.
    if (MainMetro == metro->TerminusMetro) {
        metro->TakeTheSubway();
    } else {
        metro->TerminusMetro = MainMetro;
    }
    if (const auto panel = MetroPanel::Instance()) panel->CheckSelected();
}

void MetroMarkForMiniMap::Select() {
    drawedIconSprite->Tint = Engine::Color::Green;
}

void MetroMarkForMiniMap::SetCurrent() {
    drawedIconSprite->Tint = BrightYellow;
}

void MetroMarkForMiniMap::DisableSelected() {
    drawedIconSprite->Tint = Engine::Color::White;
}

// The argument is ignored: the mark goes back to its own IconImage, base scale and white tint.
void MetroMarkForMiniMap::SetNormalSprite(Ref<Sprite> /*sprite*/) {
    drawedIconSprite->Sprite = IconImage;
    drawedIcon->SetLocalScale(Vec3::One * IconScale);
    DisableSelected();
}

void MetroMarkForMiniMap::SetMetroSprite(Ref<Sprite> sprite) {
    drawedIconSprite->Sprite = sprite;
}

}  // namespace Game::MiniMap
