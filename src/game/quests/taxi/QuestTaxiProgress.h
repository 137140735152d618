/*
 * Declares a panel that reads its prices from QuestTaxi's static members and its mood from a
 * variable, so it needs no reference to the job object.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Events {
class FloatVariable;
}  // namespace Events

namespace Kr::Scripts {

/// Shows the passenger's mood and what each mood pays.
class QuestTaxiProgress : public Engine::Component {
public:
    // Follows the ride only if QuestTaxi holds the same variable.
    Engine::Ref<Events::FloatVariable> satisfiedValue;
    Engine::Ref<Engine::Gui::Slider> slide;
    Engine::Ref<Engine::Gui::Image> emotion;
    // Used up to and including 0.2; the great icon starts at 0.8.
    Engine::Ref<Engine::Sprite> badIcon;
    Engine::Ref<Engine::Sprite> mediumIcon;
    Engine::Ref<Engine::Sprite> greatIcon;
    Engine::Ref<Engine::Gui::Label> reward1;
    Engine::Ref<Engine::Gui::Label> reward2;
    Engine::Ref<Engine::Gui::Label> reward3;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ShowMood();
};

}  // namespace Kr::Scripts
