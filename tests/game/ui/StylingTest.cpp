/*
 * Checks how interface graphics take their colours, text and scale. Small builders make fresh
 * paint assets, typed palette entries and graphic slots, and the tests put these into tab strips,
 * texts, colour packs and colour groups. A test then drives one of these and reads the result back
 * from the graphic itself. In most pairs the first value is for the active state and the second
 * for the inactive one, so Lit stands before Dim throughout.
 */
#include "engine/core/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/kit/TabViewController.h"
#include "game/ui/styling/ActivableText.h"
#include "game/ui/styling/ColorsPack.h"
#include "game/ui/styling/GraphicsColorizer.h"
#include "game/ui/styling/GroupColorUI.h"
#include "game/ui/styling/PaletteColor.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Velmo::CustomizableUI;

namespace {

using Styling = Testing::EngineTest;

Ref<PaletteColor> Paint(Color colour) {
    const auto paint = MakeAsset<PaletteColor>("Paint");
    paint->color = colour;
    return paint;
}

RelatedColor Entry(CUIElementType type, Color colour) {
    RelatedColor entry;
    entry.type = type;
    entry.paletteColor = Paint(colour);
    return entry;
}

RelatedGraphic Slot(CUIElementType type, Ref<Gui::Graphic> graphic) {
    RelatedGraphic slot;
    slot.type = type;
    slot.graphic = graphic;
    return slot;
}

const Color Lit{1, 1, 0, 1};
const Color Dim{0, 0, 1, 1};

TEST_F(Styling, TabsEaseTowardsTheOpenPageWithTheStepClampedToOne) {
    ImageDependenceTransitor looks;
    looks.transition = ImageTransition::ColorTint | ImageTransition::Scale;
    looks.colorTintData = {Paint(Lit), Paint(Dim)};
    looks.scaleData = {{2, 2, 2}, {1, 1, 1}};
    const auto image = Spawn<Gui::Image>([](Gui::Image& tab) { tab.Tint = Dim; });
    const ObserveImage tab{image, image->Object(), nullptr};

    // A quarter step from Dim towards Lit takes red and green from 0 to 0.25 and blue from 1 to
    // 0.75. The scale goes from 1 towards 2 by the same share, which gives 1.25.
    looks.UpdateViewState(tab, true, 0.25f);
    EXPECT_EQ(image->Tint, Color(0.25f, 0.25f, 0.75f, 1));
    EXPECT_EQ(image->Object().LocalScale(), Vec3(1.25f, 1.25f, 1.25f));
    // Unclamped, a step of 2 would run past the goal: red would go from 0.25 to 1.75. Clamped to 1
    // it lands exactly on the open look, so exact comparison is possible.
    looks.UpdateViewState(tab, true, 2);
    EXPECT_EQ(image->Tint, Lit);
    EXPECT_EQ(image->Object().LocalScale(), Vec3(2, 2, 2));
}

TEST_F(Styling, ATabStripFollowsItsPagesOrItsCurrentTab) {
    const auto strip = Spawn<TabViewController>([](TabViewController& tabs) {
        tabs.transitor.transition = ImageTransition::ColorTint;
        tabs.transitor.colorTintData = {Paint(Lit), Paint(Dim)};
        // The checks below expect the exact end colours after two frames, so the easing has to be
        // quick enough to finish within them.
        tabs.m_AnimationDurationScale = 100;
    });
    const auto page = SceneObject::Create("Page");
    std::vector<Ref<Gui::Image>> images;
    for (int index = 0; index < 3; ++index) images.push_back(Spawn<Gui::Image>());
    strip->AddTabObserver(images[0], images[0]->Object(), page);
    strip->AddTabObserver(images[1], images[1]->Object(), SceneObject::Create("Closed page"));
    // A tab may be added without a page to watch: it stays closed while the strip follows the pages.
    strip->AddTabObserver(images[2], images[2]->Object(), nullptr);
    // Switching the strip off and on puts its tabs into the closed look at once, without a frame
    // in between. Even the tab whose page is open starts out Dim and lights up only in the frames
    // that follow.
    strip->Object().SetActive(false);
    strip->Object().SetActive(true);
    for (const auto& image : images) EXPECT_EQ(image->Tint, Dim);
    SceneObject::Find("Closed page")->SetActive(false);

    RunFrames(2);
    EXPECT_EQ(images[0]->Tint, Lit);
    EXPECT_EQ(images[1]->Tint, Dim);
    EXPECT_EQ(images[2]->Tint, Dim);

    // From here the index decides instead of the pages. Tab 2 lights up although it has no page,
    // and tab 0 goes dim although its page is still active.
    strip->m_AutoControlTabs = false;
    strip->m_CurrentTab = 2;
    RunFrames(2);
    EXPECT_EQ(images[0]->Tint, Dim);
    EXPECT_EQ(images[2]->Tint, Lit);
    // No frame runs between this call and the checks, so deselecting has to apply the closed look
    // directly rather than ease towards it. It also puts the index back to 0.
    strip->DeselectAll();
    EXPECT_EQ(strip->m_CurrentTab, 0);
    EXPECT_EQ(images[2]->Tint, Dim);
}

TEST_F(Styling, AnActivableTextIsOnlySetWhenItIsNotInItsStateAlready) {
    ActivableText label;
    label.m_Text = Spawn<Gui::Label>();
    label.m_Transitor.SetTransition(TextTransition::ColorTint | TextTransition::TextModify);
    label.m_Transitor.SetColorTintTransition({Lit, Dim});
    label.m_Transitor.SetTextModifyTransition({"ON", "OFF"});

    // Both transitions are on, so the state shows in the text and in the tint, and CheckActivate
    // is expected to agree with the state just set and to deny the opposite one.
    label.SetActivateState(true);
    EXPECT_EQ(label.Text()->Text, "ON");
    EXPECT_EQ(label.Text()->Tint, Lit);
    EXPECT_TRUE(label.CheckActivate(true));
    EXPECT_FALSE(label.CheckActivate(false));
    label.SetActivateState(false);
    EXPECT_EQ(label.Text()->Text, "OFF");
    EXPECT_EQ(label.Text()->Tint, Dim);

    // With colour tint alone the text is left as it is and only the colour decides the state.
    label.m_Transitor.SetTransition(TextTransition::ColorTint);
    label.Text()->Text = "Changed";
    EXPECT_TRUE(label.CheckActivate(false));
    label.SetActivateState(true);
    EXPECT_EQ(label.Text()->Text, "Changed");
    EXPECT_EQ(label.Text()->Tint, Lit);
}

TEST_F(Styling, APackPaintsItsOwnColoursFirstThenItsAncestorsAndSkipsMissingGraphics) {
    const auto base = MakeAsset<ColorsPack>("Base");
    base->colors = {Entry(CUIElementType::Text, Dim), Entry(CUIElementType::Icon, Color::Red)};
    const auto pack = MakeAsset<ColorsPack>("Own");
    pack->ancestor = base;
    pack->colors = {Entry(CUIElementType::Text, Lit)};
    // The pack's own Text entry comes first and hides the ancestor's Dim one, while Icon is found
    // only in the ancestor. Three entries therefore merge into two.
    const auto merged = pack->Colors();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].Type(), CUIElementType::Text);
    EXPECT_EQ(merged[0].Color(), Lit);
    EXPECT_EQ(merged[1].Color(), Color::Red);

    const auto text = Spawn<Gui::Label>();
    const auto icon = Spawn<Gui::Image>();
    const auto colorizer = Spawn<GraphicsColorizer>();
    // The empty slot stands first on purpose: the two slots after it must still be painted once
    // the error has been reported.
    colorizer->graphic = {Slot(CUIElementType::Icon, nullptr), Slot(CUIElementType::Text, text),
                          Slot(CUIElementType::Icon, icon)};
    colorizer->defaultColors = pack;
    // The error has to be announced before the call that reports it.
    ExpectError("Graphic is empty.");
    colorizer->SetDefaultColors();
    EXPECT_EQ(text->Tint, Lit);
    EXPECT_EQ(icon->Tint, Color::Red);
}

TEST_F(Styling, AMultipliedGroupRemembersEachGraphicsFirstColourOnce) {
    const auto first = Spawn<Gui::Image>([](Gui::Image& image) { image.Tint = {0.8f, 0.4f, 1, 0.5f}; });
    const auto second = Spawn<Gui::Image>([](Gui::Image& image) { image.Tint = Color::White; });
    const auto group = Spawn<GroupColorUI>([&](GroupColorUI& tint) {
        tint.graphics = {first, second};
        tint.mul = true;
    });
    group->SetColor({0.5f, 0.5f, 0.5f, 1});
    // The repeated call must give the same result as the first, since the group multiplies the
    // remembered colour: 0.8 * 0.5 = 0.4. Multiplying the current tint again would leave 0.2.
    group->SetColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(first->Tint, Color(0.4f, 0.2f, 0.5f, 0.5f));
    EXPECT_EQ(second->Tint, Color(0.5f, 0.5f, 0.5f, 1));

    // Without multiplication the colour replaces the tint as a whole, alpha included, so the first
    // image goes from alpha 0.5 to 1.
    group->mul = false;
    group->SetColor(Lit);
    EXPECT_EQ(first->Tint, Lit);
    EXPECT_EQ(second->Tint, Lit);
}

}  // namespace
