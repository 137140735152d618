#pragma once

#include <functional>
#include <string>

namespace Kr::Scripts {

/// Bus record that asks the player a yes/no question.
struct ShowDialogEvent {
    std::string content;
    std::string title;
    std::function<void()> btnNoAction;
    std::function<void()> btnYesAction;
};

}  // namespace Kr::Scripts
