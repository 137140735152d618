#pragma once

#include "content/ui_kit/UiKit.h"
#include "game/minigames/framework/BetManager.h"
#include "game/minigames/framework/GambleManager.h"
#include "game/minigames/views/PayTableView.h"

namespace Content::Casino {

/// The screen that the games have in common: the pay table on the left, the game on the right, and buttons below. It
/// starts closed.
struct TableScreen {
    Ui::PageFrame Page;
    Engine::Ref<Engine::SceneObject> Logic;  ///< For the game's components, which must run only while it shows.
    Engine::Ref<Code::Game::Gambles::BetManager> Bets;
    Ui::Built<Engine::Gui::Image> Felt;  ///< Where the game is shown.
    Ui::Built<Engine::Gui::StackLayout> Buttons;

    TableScreen(Ui::Parent parent, const std::string& title, std::vector<int> ladder);

    /// What a row pays for each bet, when it returns `factor` times the stake.
    std::vector<int> Prizes(int factor) const;
    /// `combination` is the template that shows what a row asks for.
    void AddPayTable(Code::Game::Gambles::PayTableView& view, Engine::Ref<Engine::SceneObject> combination) const;
    /// Joins the game's manager to the screen, with the buttons, the result and the rules.
    void AddControls(Engine::Ref<Code::Game::Gambles::GambleManager> manager, const std::string& move,
                     const std::string& hint, const std::string& rules) const;
};

}  // namespace Content::Casino
