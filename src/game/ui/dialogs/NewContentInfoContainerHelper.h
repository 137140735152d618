/*
 * Declares a page view that the popup fills through Setup and then marks with Select or Deselect
 * as pages turn. The button is optional, while the labels and the image are required.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Game::UI {

/// The view of one page of the what's-new popup.
class NewContentInfoContainerHelper : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> header;
    Engine::Ref<Engine::Gui::Image> image;
    Engine::Ref<Engine::Gui::Label> description;
    Engine::Color selectedImageColor{1, 1, 1, 1};
    // White at 0.3 opacity, so the picture fades without changing its hue.
    Engine::Color unselectedImageColor{1, 1, 1, 0.3f};
    Engine::Ref<Engine::Gui::Button> button;

    void Setup(const std::string& headerText, Engine::Ref<Engine::Sprite> sprite, const std::string& descriptionText,
               std::function<void()> action);
    void SetHeader(const std::string& text);
    void SetImage(Engine::Ref<Engine::Sprite> sprite);
    void SetDescription(const std::string& text);
    void SetAction(std::function<void()> action);
    void Select();
    void Deselect();

private:
    void SetSelected(bool selected);
};

}  // namespace Game::UI
