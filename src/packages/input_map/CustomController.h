#pragma once

#include <string>
#include <vector>

namespace InputMap {

/// The on-screen controls as a device. Widgets write its elements, which keep their value until written again.
/// An unknown name or index throws `std::out_of_range`.
class CustomController {
public:
    struct Element {
        std::string Name;
        std::string Action;     ///< The action that it feeds; may be empty.
        float Sensitivity = 1;  ///< Scales the element, and mouse motion bound to the same action.
        float Value = 0;
        bool Tapped = false;  ///< Pressed since the last sampling, so that the shortest tap counts.
    };

    std::vector<Element> Axes;
    std::vector<Element> Buttons;

    void SetAxis(const std::string& name, float value);
    void SetAxis(int index, float value);
    void SetButton(const std::string& name, bool held);
    void SetButton(int index, bool held);
};

}  // namespace InputMap
