/*
 * Access by name finds the element's index and goes on to the overload that stores the value. A
 * button press also leaves a mark, which `Player::EndSampling` takes and clears.
 */
#include "packages/input_map/CustomController.h"

#include <algorithm>
#include <stdexcept>

namespace InputMap {
namespace {

int IndexOf(const std::vector<CustomController::Element>& elements, const std::string& name) {
    const auto found =
        std::find_if(elements.begin(), elements.end(), [&](const auto& each) { return each.Name == name; });
    if (found == elements.end()) throw std::out_of_range("The custom controller has no element '" + name + "'");
    return static_cast<int>(found - elements.begin());
}

}  // namespace

void CustomController::SetAxis(const std::string& name, float value) {
    SetAxis(IndexOf(Axes, name), value);
}
void CustomController::SetAxis(int index, float value) {
    Axes.at(index).Value = value;
}
void CustomController::SetButton(const std::string& name, bool held) {
    SetButton(IndexOf(Buttons, name), held);
}

void CustomController::SetButton(int index, bool held) {
    Element& button = Buttons.at(index);
    // Only a change from 0 marks a tap, so repeating a hold adds none. Down and up between two
    // samplings leaves Value 0 but Tapped true.
    if (held && button.Value == 0) button.Tapped = true;
    button.Value = held ? 1.0f : 0.0f;
}

}  // namespace InputMap
