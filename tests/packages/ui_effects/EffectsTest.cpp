/*
 * Draws UI effects offscreen and reads single pixels of the captured picture. Each test lays out
 * areas that do not overlap, sets the effects' properties and then captures once, so all samples
 * come from the same frame. Sample points follow from the areas, given as left, top, width and
 * height, and tolerances leave room for rounding and soft edges.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "packages/ui_effects/GradientTint.h"
#include "packages/ui_effects/Outline.h"
#include "packages/ui_effects/Shaders.h"
#include "support/WidgetTest.h"

namespace {

using namespace Engine;
using namespace UiEffects;
using EffectsTest = Testing::WidgetTest;

TEST_F(EffectsTest, EffectsGiveTheRightColoursInTheRightPlaces) {
    Graphics::Open(Output::Offscreen);
    for (auto shader : {Shaders::BlackWhite, Shaders::Shine, Shaders::Sweep, Shaders::Fill, Shaders::Pulse}) {
        EXPECT_TRUE(shader()->IsSupported()) << shader()->AssetName();
    }
    // The area spans y from 100 to 500, so the green key at 0.5 falls on y = 300. The sample at x
    // = 95 lies 5 outside the left edge, within the outline's distance of 10.
    const auto striped = AddArea({100, 100, 100, 400});
    striped->AddComponent<GradientTint>()->Colors.Keys = {{0, Color::Red}, {0.5f, Color::Green}, {1, Color::Blue}};
    striped->AddComponent<Outline>([](Outline& outline) {
        outline.Tint = Color::Magenta;
        outline.Distance = {10, 10};
    });
    // Pure red turns to a grey of about 0.3, the weight of red in brightness.
    const auto greyed = AddArea({300, 100, 100, 100})->GetComponent<Gui::Image>();
    greyed->Tint = Color::Red;
    greyed->Material = Material::Create(Shaders::BlackWhite());
    greyed->Material->SetFloat("_MixFactor", 1);
    // A plain rectangle filled to a third shows its left third only.
    const auto third = AddArea({500, 100, 300, 100})->GetComponent<Gui::Image>();
    third->Tint = Color::Green;
    third->Material = Material::Create(Shaders::Fill());
    // A third of 300 is 100, so the fill ends at x = 600: 550 is lit and 650 is not.
    third->Material->SetFloat("_FillAmount", 1.0f / 3);

    const Bitmap picture = Graphics::Capture();
    const std::pair<Vec2, Vec3> samples[] = {
        {{150, 100}, {1, 0, 0}}, {{150, 300}, {0, 1, 0}}, {{95, 300}, {1, 0, 1}}, {{350, 150}, {0.3f, 0.3f, 0.3f}}};
    for (const auto& [point, wanted] : samples) {
        const Color found = picture.At(Math::RoundToInt(point.x), Math::RoundToInt(point.y));
        EXPECT_CLOSE(Vec3(found.r, found.g, found.b), wanted, 0.03f);
    }
    EXPECT_GT(picture.At(550, 150).g, 0.9f);
    EXPECT_LT(picture.At(650, 150).g, 0.1f);
}

TEST_F(EffectsTest, ShineSweepAndPulseLightTheirBandAndRing) {
    Graphics::Open(Output::Offscreen);
    // A dark grey leaves the bands room to brighten the picture.
    constexpr Color grey{0.2f, 0.2f, 0.2f, 1};
    const auto effect = [&](Rect area, Ref<Shader> shader, Color tint) {
        const auto image = AddArea(area)->GetComponent<Gui::Image>();
        image->Tint = tint;
        image->Material = Material::Create(shader);
        return image->Material;
    };
    const auto shine = effect({100, 100, 200, 200}, Shaders::Shine(), grey);
    shine->SetFloat("_ShineLocation", 0.5f);
    shine->SetFloat("_ShineWidth", 0.1f);
    shine->SetFloat("_EmissionGain", 0.5f);
    const auto sweep = effect({400, 100, 200, 200}, Shaders::Sweep(), grey);
    sweep->SetFloat("_Width", 0.3f);
    sweep->SetFloat("_TimeController", 0.5f);
    const auto pulse = effect({700, 100, 200, 200}, Shaders::Pulse(), Color::White);
    pulse->SetFloat("_Progress", 0.5f);

    const Bitmap picture = Graphics::Capture();
    // Each band crosses the middle on the diagonal; one pair of opposite corners lies off it, the picture's own grey.
    for (const int left : {100, 400}) {
        EXPECT_GT(picture.At(left + 100, 200).r, 0.55f) << left;
        // One of the two top corners lies on the band's diagonal and the other off it. Taking the
        // darker one makes the check hold whichever way the band leans.
        const float corners[] = {picture.At(left + 4, 104).r, picture.At(left + 196, 104).r};
        EXPECT_NEAR(std::min(corners[0], corners[1]), 0.2f, 0.03f) << left;
    }
    // Half way through, the ring is 0.44 of the way out and half faded; the middle is left clear.
    const Color outside = picture.At(20, 20);
    EXPECT_NEAR(picture.At(800, 200).r, outside.r, 0.03f);
    // The background must be well below white, or the half-faded ring could not be told from it.
    EXPECT_LT(outside.r, 0.6f);
    // The area is centred on x = 800 and reaches 100 to each side, so 0.44 of the way out is 844.
    // Half faded, the white ring lies midway between background and white.
    EXPECT_NEAR(picture.At(844, 200).r, Math::Lerp(outside.r, 1, 0.5f), 0.05f);
}

}  // namespace
