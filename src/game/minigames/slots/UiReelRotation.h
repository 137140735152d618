#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/math/Vec2.h"
#include "game/minigames/slots/Reel.h"

namespace Code::Game::Gambles::SlotMachine {

/// A reel drawn as a strip of symbols behind a window. `rotationSpeed` is in units per frame.
class UiReelRotation : public Reel {
public:
    Engine::Ref<Engine::Gui::Rectangle> scrollingPanel;
    Engine::Ref<Engine::Gui::Rectangle> diamondUi;
    Engine::Ref<Engine::Gui::Rectangle> cherryUi;
    Engine::Ref<Engine::Gui::Rectangle> sevenUi;
    Engine::Ref<Engine::Gui::Rectangle> lemonUi;
    Engine::Ref<Engine::Gui::Rectangle> horseshoeUi;
    Engine::Ref<Engine::Gui::Rectangle> heartUi;
    /// Six times the symbols' spacing: a symbol that leaves at the top comes back this far below. 0 for never.
    float loopLength = 0.0f;

    void WhenStarted() override;

protected:
    void Turn() override;
    void LandOn(int slotId) override;

private:
    struct Symbol {
        Engine::Ref<Engine::Gui::Rectangle> Image;
        Engine::Vec2 Home;
    };

    std::vector<Symbol> symbols;
};

}  // namespace Code::Game::Gambles::SlotMachine
