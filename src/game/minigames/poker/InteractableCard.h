#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Code::Game::Gambles::Pocker::Cards {

/// The back and the hold mark of a card on the table.
class InteractableCard : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> backside;
    Engine::Ref<Engine::SceneObject> selected;

    bool IsSelected() const { return selected->IsActive(); }
    void SetSelected(bool value) { selected->SetActive(value); }
    void SetBacksideActive(bool value) { backside->SetActive(value); }
    /// Toggles the hold mark of a card that lies face up.
    void SetSelected() {
        if (!backside->IsActive()) SetSelected(!IsSelected());
    }
};

}  // namespace Code::Game::Gambles::Pocker::Cards
