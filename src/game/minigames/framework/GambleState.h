#pragma once

#include <stdexcept>

namespace Code::Game::Gambles {

enum class GambleState {
    Gambling,  ///< A play is under way.
    Pause,     ///< Between two moves of one play.
    Win,
    Lose
};

/// Whether the play is over. Throws for a value that is no state.
inline bool IsSettled(GambleState gambleState) {
    switch (gambleState) {
        case GambleState::Gambling:
        case GambleState::Pause:
            return false;
        case GambleState::Win:
        case GambleState::Lose:
            return true;
    }
    throw std::out_of_range("gambleState");
}

}  // namespace Code::Game::Gambles
