/*
 * Draws one stat as an icon, a translated name and a bar that eases each frame towards the stored
 * value.
 */
#include "game/economy/info_panels/StatView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/economy/info_panels/PanelMotion.h"
#include "game/economy/shop/ShopText.h"

using namespace Engine;
using Game::Shop::PanelMotion;
using Game::Shop::ShopText;

void StatView::SetIcon(Ref<Sprite> sprite) {
    m_Icon->Sprite = sprite;
}

void StatView::SetName(const std::string& text) {
    ShopText::Show(m_StatName, ShopText::Translate(text));
}

void StatView::SetSlider(float min, float max) {
    m_Slider->SetRange(min, max);
    // Begins at the low end, so that a new bar visibly fills up to its value.
    m_Slider->SetValue(min);
}

void StatView::EachFrame() {
    PanelMotion::EaseBar(m_Slider, sliderValue, m_SliderFillSpeed);
}
