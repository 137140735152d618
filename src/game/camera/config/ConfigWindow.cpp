// The window in which a developer tunes a camera parameter store.
#include "engine/render/Screen.h"
#include "engine/ui/immediate/Immediate.h"
#include "game/camera/config/Config.h"
#include "game/camera/config/ConfigParams.h"
#include "game/camera/utils/GUIUtils.h"

namespace Game::Character::Config {

using namespace Engine;

using Utils::GUIUtils;

namespace {

constexpr float HeadingHeight = 23;     ///< Pixels.
// Limits only the slider; a parameter file may set a longer time.
constexpr float LongestTransition = 2;  ///< Seconds.

// Hands the control a reference to the stored value, so an edit lands directly in the set. The
// cast in each case relies on Type() matching the class.
bool EditParam(const std::string& name, Config::Param& param) {
    using enum Config::ConfigValue;
    switch (param.Type()) {
        case Bool:
            return GUIUtils::Toggle(name, ParamAs<Config::BoolParam>(param).value);
        case Range: {
            auto& range = ParamAs<Config::RangeParam>(param);
            return GUIUtils::SliderEdit(name, range.min, range.max, range.value);
        }
        case Vector3:
            return GUIUtils::Vector3(name, ParamAs<Config::Vector3Param>(param).value);
        case Vector2:
            return GUIUtils::Vector2(name, ParamAs<Config::Vector2Param>(param).value);
        case String:
            return GUIUtils::String(name, ParamAs<Config::StringParam>(param).value);
        case Selection: {
            auto& selection = ParamAs<Config::SelectionParam>(param);
            return GUIUtils::Selection(name, selection.value, selection.index);
        }
    }
    // Reached only for a value outside the enumeration, since each case returns.
    return false;
}

}  // namespace

void Config::GUIWindow(int /*id*/) {
    // WindowPos counts from the top-left corner.
    const float top = Screen::Size().y - WindowPos.y;
    // Shrinks the window on a low screen so that it ends at the bottom edge. With WindowPos.y at
    // 10 and a wanted height of 800, a screen 1080 high gives top 1070 and the full 800, while one
    // 600 high gives 590 for both.
    const float height = std::min(WindowSize.y, top);
    // The rectangle starts at its lower edge, hence top - height: 270 on the screen 1080 high, 0
    // on the one 600 high.
    Gui::Immediate::BeginScrollView({WindowPos.x, top - height, WindowSize.x, height}, scrolling);

    // "All" takes index 0, so the sets count from 1 in the order of Params.
    std::vector<std::string> choices{"All"};
    for (const auto& [name, set] : Params) choices.push_back(name);
    GUIUtils::Selection("Show modes", choices, modeIndex);

    for (const auto& [setName, set] : Params) {
        // Index 0 shows every set; otherwise only the one whose name was chosen passes.
        if (modeIndex != 0 && choices.at(modeIndex) != setName) continue;
        GUIUtils::Separator(setName, HeadingHeight);
        for (const auto& [name, param] : set) EditParam(name, *param);
    }
    // Blending times matter only when there is another set to switch to.
    if (Params.size() > 1) EditTransitions();
    Gui::Immediate::EndScrollView(scrolling);
}

void Config::EditTransitions() {
    if (!showTransitions) GUIUtils::Separator("", 1);
    GUIUtils::Toggle("Show transitions", showTransitions);
    if (!showTransitions) return;
    GUIUtils::Separator("Transitions", HeadingHeight);
    // Walks with an iterator so that the slider gets the stored time itself. A time of 0 makes
    // GetTransitionTime report a finished blend at once.
    for (auto entry = Transitions.begin(); entry != Transitions.end(); ++entry) {
        GUIUtils::SliderEdit(entry.key(), 0, LongestTransition, entry.value());
    }
}

}  // namespace Game::Character::Config
