/*
 * Reads the volume once, on waking, and does not follow later changes.
 */
#include "game/foundation/audio/SoundSliderController.h"

#include "engine/ui/Slider.h"

void SoundSliderController::WhenAwake() {
    GetComponent<Engine::Gui::Slider>()->SetValue(Game::Managers::SoundManager::instance().GetValueByType(SoundType));
}
