#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/kit/IBackBehaviour.h"
#include "game/ui/kit/UIState.h"

namespace Tween {
class TweenPlayer;
}

namespace OmbrixEngine::UI {

/// A panel that shows and closes, with an optional tween, and tells the GUI state machine.
class UIElement : public Engine::Component, public IBackBehaviour {
public:
    Kr::Scripts::UIState state = Kr::Scripts::UIState::None;  ///< None raises no UI events.
    std::string keyElement;                                   ///< The name by which the state machine finds the panel.
    Engine::Ref<Tween::TweenPlayer> localTweenShow;           ///< Played forward to show and backward to close.
    Engine::Event<> _onShowBoundEvent;
    Engine::Event<> _onHideBoundEvent;
    Engine::Event<> onShowEvent;
    Engine::Event<> onHideEvent;
    bool RegisterOnBack = false;
    int indexLayer = 0;

    /// False from the start of a close, while the object may still be tweening out.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value) { _isActive = value; }

    void Show() { ShowBool(true, false); }
    void Close() { ShowBool(false, false); }
    void Toggle() { ToggleValue(!_isActive); }
    void ToggleValue(bool value) { ShowBool(value, false); }
    void Show(bool imediately);
    void Close(bool imediately);
    void ShowBool(bool active, bool imediately) { active ? Show(imediately) : Close(imediately); }

    void WhenLoaded() override { OnAfterDeserialize(); }
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize();

    void OnBack() override;
    int GetIndex() const override { return indexLayer; }
    bool BlockHere() const override { return RegisterOnBack; }

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    void Deactivate();
    void AnnounceClose() const;

    bool _isActive = false;
};

}  // namespace OmbrixEngine::UI
