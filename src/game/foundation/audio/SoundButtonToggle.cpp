#include "game/foundation/audio/SoundButtonToggle.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using Game::Managers::SoundManager;

void SoundButtonToggle::WhenAwake() {
    SoundManager::instance().AddValueChangeByType(Type_, this, &SoundButtonToggle::ShowVolume);
}

void SoundButtonToggle::WhenStarted() {
    ShowVolume(SoundManager::instance().GetValueByType(Type_));
}

void SoundButtonToggle::ShowVolume(float value) {
    // Silently, or the toggle would answer with a volume of its own while this one is still being announced.
    if (const auto toggle = GetComponent<Engine::Gui::Toggle>()) toggle->SetOnSilently(value > 0);
}

void SoundButtonToggle::ToggleAction(bool isChecked) {
    constexpr float VolumeAfterSilence = 0.5f;
    const float stored = SoundManager::instance().GetValueByType(Type_);
    const float volume = !isChecked ? 0 : stored > 0 ? stored : VolumeAfterSilence;
    SoundManager::instance().SetValueByType(volume, Type_);
    if (ValueSlider && (ValueSlider->Value() > 0) != isChecked) ValueSlider->SetValue(volume);
}
