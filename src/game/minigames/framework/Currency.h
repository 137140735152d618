#pragma once

namespace Code::Game::Gambles {

/// The casino's access to the player's money.
class Currency {
public:
    /// The last prize paid.
    static inline int Prize = 0;

    static int GetValue();
    static void AddValue(int value);
    static void SubtractValue(int value) { AddValue(-value); }
};

}  // namespace Code::Game::Gambles
