#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::GlobalComponent {

class MusicList;
struct RadioStation;

/// The vehicle radio, whose stations play on while nobody listens.
class RadioManager : public Engine::Component {
public:
    /// Before the background music, which would otherwise take the shared source whenever a track ends.
    static constexpr int HookOrder = Engine::Order::Default - 1;

    Engine::Ref<Engine::SceneObject> RadioPanel;
    Engine::Ref<Engine::Gui::Image> RadioLogoImage;
    Engine::Ref<Engine::Gui::Label> RadioNameText;
    Engine::Ref<MusicList> m_Stations;
    bool BlockRadio = false;

    static Engine::Ref<RadioManager> Instance() { return instance; }
    static int GetRandomIndex(int start, int end, int exclusion);

    void EnableRadio();
    void DisableRadio();
    void NextStation();
    void PrevStation();

    void WhenAwake() override;
    void EachStep() override;
    void EachFrame() override;

private:
    RadioStation& Station() const;
    void SwitchStation(int step);
    void EnableStation();
    void DisableStation();
    void NextClip();
    void TurnClipFromPlace(float timeOffset, bool isStop);

    static inline Engine::Ref<RadioManager> instance;
    int currentRadioIndex = 0;
    Engine::Ref<Engine::AudioSource> audioSource;  ///< Borrowed from the background music.
    bool isPlay = false;
    float prevRadioInput = 0.0f;
};

}  // namespace Game::GlobalComponent
