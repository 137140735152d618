/*
 * Turns TransitionEvent records from the bus into calls on one optional cover element.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/singletons/PersistentSingleton.h"

namespace OmbrixEngine::UI {
class UIElement;
}

namespace Kr::Scripts {

struct TransitionEvent;

/// Covers the screen while scenes change.
class TransitionManager : public OmbrixEngine::Core::PersistentSingleton<TransitionManager> {
public:
    // May be null; set it before enabling, since WhenEnabled hooks its hide event only then.
    Engine::Ref<OmbrixEngine::UI::UIElement> transition;

    void Show();
    void Close();
    void OnTransition(const TransitionEvent& event);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnHidden();
};

}  // namespace Kr::Scripts
