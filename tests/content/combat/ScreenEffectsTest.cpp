/*
 * Renders a red cube on black with one screen effect at a time and judges the result from pixels,
 * or from the fog settings in the case of the dive. The plain scene makes the expected colours
 * easy to derive: unaltered pixels are either full red or black.
 */
#include "content/combat/ScreenEffects.h"

#include "content/foundation/Globals.h"
#include "engine/render/Environment.h"
#include "game/combat/screen/BlurSettings.h"
#include "game/combat/screen/CameraGreyScale.h"
#include "game/combat/screen/PostEffectDrawingCrosshatch.h"
#include "game/combat/screen/UnderwaterEffect.h"
#include "support/DrawingTest.h"

namespace {

using namespace Engine;

/// Looks at a red cube on black.
class ScreenEffects : public Testing::DrawingTest {
protected:
    static constexpr Vec3 Middle{0, 0, 3};

    ScreenEffects() {
        Content::InstallScreenEffects();
        AddCube(Middle, Color::Red);
    }

    /// How many pixels of the middle row pass the test.
    static int CountInRow(bool (*test)(Color)) {
        // Each call draws a new picture, so a count taken after a settings change already shows
        // it.
        const Bitmap picture = Graphics::Capture();
        int count = 0;
        for (int x = 0; x < picture.Width(); ++x) count += test(picture.At(x, picture.Height() / 2));
        return count;
    }
};

TEST_F(ScreenEffects, GreyScaleTakesTheColourAway) {
    camera->Object().AddComponent<CameraGreyScale>()->mat = Material::Create("PostEffect/GreyScale");
    RunFrames(1);
    // Red alone carries about 0.3 of the brightness in the usual grey weighting.
    EXPECT_COLOR(ColorAt(Middle), Color{0.3f, 0.3f, 0.3f});
}

TEST_F(ScreenEffects, CrosshatchDrawsOnlyInkAndPaper) {
    camera->Object().AddComponent<Game::PostEffect::PostEffectDrawingCrosshatch>();
    RunFrames(1);
    // Untouched red would differ from its green by 1, so a single pixel of the cube left
    // uncoloured by the effect fails this.
    EXPECT_EQ(CountInRow([](Color pixel) { return std::abs(pixel.r - pixel.g) > 0.1f; }), 0);
    EXPECT_GT(CountInRow([](Color pixel) { return pixel.r < 0.2f; }), 20);
}

TEST_F(ScreenEffects, BlurSoftensEdgesOnlyWhileAVolumeAsks) {
    const auto isSoft = [](Color pixel) { return pixel.r > 0.1f && pixel.r < 0.9f; };
    const auto blur = MakeAsset<BlurSettings>();
    Spawn<Effects::Volume>()->Components = {blur};
    RunFrames(1);
    // Allows one blended pixel at each side of the cube while the strength is still unset.
    EXPECT_LE(CountInRow(isSoft), 2);
    blur->strength.SetValue(4);
    EXPECT_GE(CountInRow(isSoft), 10);
}

TEST_F(ScreenEffects, TheAirsFogReturnsAfterADive) {
    Content::Globals()->SetMainCamera(camera);
    Environment& air = Environment::Current();
    air.Fog = true;
    air.FogEnd = 400;
    const auto water = Spawn<Game::GlobalComponent::UnderwaterEffect>();
    water->FogStartDistance = 20;
    water->depth = 1;
    RunFrames(1);
    // `FogStartDistance` ends up in `FogEnd`, replacing the 400 that must come back once the
    // camera rises.
    EXPECT_EQ(air.FogEnd, 20);

    camera->Object().SetPosition({0, 2, 0});
    RunFrames(1);
    EXPECT_TRUE(air.Fog);
    EXPECT_EQ(air.FogEnd, 400);
}

}  // namespace
