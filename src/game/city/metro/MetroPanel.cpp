/*
 * Shows the station marks while a destination is being picked. Enabling pauses the game, enlarges
 * or shrinks the marks to the map scale and marks the selection; each frame then pulses the
 * destination's mark, and disabling puts scale, tint and map size back. The selection itself is
 * kept in MetroManager.
 */
#include "game/city/metro/MetroPanel.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "game/city/metro/Metro.h"
#include "game/city/metro/MetroManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/ui/menus/MenuPanelManager.h"
#include "game/ui/menus/UIGame.h"
#include "game/ui/minimap/MetroMarkForMiniMap.h"
#include "game/ui/minimap/MiniMap.h"

namespace Game::GlobalComponent {

using namespace Engine;

namespace {

// Per second.
constexpr float ColorRate = 8;
constexpr float ScaleRate = 2;

}  // namespace

void MetroPanel::WhenAwake() {
    instance = this;
}

void MetroPanel::Open() {
    if (!player) player = Character::PlayerInteractionsManager::Instance()->Player();
    if (!player->IsDead()) MenuManager->OpenPanel(MetroPaneleAnimator);
}

void MetroPanel::WhenEnabled() {
    // Must be set before CheckSelected, which returns at once without a manager.
    manager = MetroManager::Instance();
    UI::UIGame::Instance()->Pause();
    for (const auto& station : manager->Metros) station->MetroMark->IconScale = MetroMapMarkScale;
    CheckSelected();
}

void MetroPanel::WhenDisabled() {
    if (!manager) return;
    if (const auto screen = UI::UIGame::Instance()) screen->Resume();
    for (const auto& station : manager->Metros) {
        // A station or its mark may be gone by the time the panel is disabled, so both are tested
        // here.
        if (!station || !station->MetroMark) continue;
        station->MetroMark->IconScale = MetroMapMarkDefaultScale;
        // Undoes the tint that pulsing leaves on the icon.
        if (const auto icon = station->MetroMark->DrawnIconSprite()) icon->Tint = m_DefaultColor;
    }
    if (const auto map = MiniMap::MiniMap::Instance()) map->ChangeMapSize(false);
}

void MetroPanel::CheckSelected() {
    if (!Object().IsActiveInScene() || !manager) return;
    for (const auto& station : manager->Metros) {
        // Tested first, so a station that is both current and destination is shown as current.
        if (station == manager->CurrentMetro) {
            station->MetroMark->SetCurrent();
        } else if (station == manager->TerminusMetro) {
            station->MetroMark->Select();
        } else {
            station->MetroMark->DisableSelected();
        }
    }
}

void MetroPanel::EachFrame() {
    if (!manager->TerminusMetro) return;
    if (!animatedMetro) animatedMetro = manager->TerminusMetro;
    if (animatedMetro == manager->TerminusMetro) {
        Pulse();
    } else {
        // When the destination changes, this frame only puts the old mark back to map scale and
        // forgets it; the next frame picks up the new station.
        std::exchange(animatedMetro, nullptr)->MetroMark->IconScale = MetroMapMarkScale;
    }
}

void MetroPanel::Pulse() {
    const float step = Time::StepLength();  // Game time stands still while the panel is open.
    timer += step;
    // With timePerFrame at 2, the mark moves towards StartColor and the larger scale for the first
    // second, then towards EndColor and the plain map scale.
    const bool isSwelling = timer < AnimationSettings.timePerFrame / 2;
    auto& mark = *animatedMetro->MetroMark;
    if (const auto icon = mark.DrawnIconSprite()) {
        icon->Tint = Color::Lerp(icon->Tint, isSwelling ? AnimationSettings.StartColor : AnimationSettings.EndColor,
                                 ColorRate * step);
    }
    // Covers a share of the remaining gap, not a fixed amount: a step of 0.02 seconds closes 4% of
    // it.
    mark.IconScale =
        Math::Lerp(mark.IconScale, MetroMapMarkScale * (isSwelling ? AnimationSettings.Scale : 1), ScaleRate * step);
    if (timer > AnimationSettings.timePerFrame) timer = 0;
}

}  // namespace Game::GlobalComponent
