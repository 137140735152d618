#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "game/ui/marks/UIMarkViewBase.h"

namespace Velmo::CustomizableUI {
class PaletteColor;
}

namespace Game::GlobalComponent {

/// A target mark that pulses between two colours and shows the distance.
class UIMarkView : public UIMarkViewBase {
public:
    Engine::Ref<Engine::Gui::Label> m_DistanceLabel;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_ColorA;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_ColorB;
    Engine::Curve m_Curve;

    void UpdateDistanceLabel(float dist);

    void EachFrame() override;

private:
    int lastDistance = 0;
};

}  // namespace Game::GlobalComponent
