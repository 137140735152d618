#pragma once

#include <functional>

#include "packages/services/Mediation.h"
#include "packages/services/Modal.h"

namespace Services {

/// An ad on screen: a poster for one of the city's businesses, a countdown and a button, which Enter and Escape also
/// press. The application is paused meanwhile. A rewarded card can be skipped at once; any other only when its
/// countdown is over.
class AdCard : public Modal {
public:
    static constexpr float PlainSeconds = 3.0f;  ///< Real time.
    static constexpr float RewardedSeconds = 5.0f;

    struct Request {
        bool Rewarded = false;
        std::function<void()> Opened;
        std::function<void()> Clicked;
        std::function<void(bool watched)> Closed;
        std::function<void(const AdError&)> Failed;
    };

    /// Answers through `MainThread`, with `Failed` alone or with `Opened` and later `Closed`.
    static void Show(bool isLoaded, Request request);
    /// The card on screen, or none.
    static Engine::Ref<AdCard> Current();

    void EachFrame() override;

private:
    static void Open(const Request& request);

    void Build();
    void ShowCountdown();
    void PressButton();
    void Close(bool watched);

    Request request;
    float duration = 0.0f;
    float timeLeft = 0.0f;
    Engine::Ref<Engine::Gui::Image> progress;
    Engine::Ref<Engine::Gui::Label> status;
    Engine::Ref<Engine::Gui::Button> button;
    Engine::Ref<Engine::Gui::Label> caption;
};

}  // namespace Services
