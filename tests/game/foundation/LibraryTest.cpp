/*
 * Checks the shared helpers: amounts and times as text, geometry, point scattering, tweens and the
 * language files. The plain functions are called directly, while tweens and languages need the
 * engine fixture for frames, resources and stored settings. For languages, a file is parsed into a
 * table, the manager picks the table of the current language, and labels are rewritten whenever
 * that language changes.
 */
#include "engine/core/Resources.h"
#include "engine/system/Device.h"
#include "engine/ui/Label.h"
#include "game/foundation/library/FastMath.h"
#include "game/foundation/library/PoissonDiscSampling.h"
#include "game/foundation/library/StringUtils.h"
#include "game/foundation/library/Tweener.h"
#include "game/foundation/library/text/objExtend.h"
#include "game/foundation/localisation/LocalizationFileManager.h"
#include "game/foundation/localisation/LocalizationManager.h"
#include "game/foundation/localisation/LocalizedText.h"
#include "game/foundation/save/BaseProfile.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

TEST(Library, WritesAmounts) {
    // Below 10000 an amount is written in full with dots between thousands. From there it is cut,
    // not rounded, to two decimals: 10099 gives 10.09K and the largest int 2.14B. Decimals that
    // are both zero are dropped, as in 10K, but 10.50K keeps its last zero. Negative amounts stay
    // in full.
    const std::pair<int, const char*> cases[] = {{999, "999"},          {9999, "9.999"},      {10005, "10K"},
                                                 {10099, "10.09K"},     {10500, "10.50K"},    {1000000, "1M"},
                                                 {2147483647, "2.14B"}, {-123456, "-123.456"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(StringUtils::convertMoneyAndAddText(amount), text);
    // 90061 is 25 * 3600 + 60 + 1, so hours run on past 24 instead of turning into days.
    EXPECT_EQ(StringUtils::ConvertSecondsToTimeString(90061), "25:01:01");
    EXPECT_EQ(objExtend::clearDot("1.5K"), "1500");
    // The dots here separate thousands, whereas the one in "1.5K" above is a decimal point. Text
    // that is no number comes back unchanged.
    EXPECT_EQ(objExtend::ToKMBTA("1.250.000"), "1.25M");
    EXPECT_EQ(objExtend::ToKMBTA("12ab"), "12ab");
}

TEST(Library, ClipsAndScattersPoints) {
    // The line leaves the rectangle at x = 2, a quarter of the way from 1 to 5, so y is a quarter
    // of the way from 1 to 2.
    EXPECT_EQ(Game::Tools::FastMath::LineIntersectionRect({1, 1, 0}, {5, 2, 0}, {0, 0, 2, 2}), Vec3(2, 1.25f, 0));
    const auto points = PoissonDiscSampling::GeneratePoints(1, {10, 10});
    EXPECT_GT(points.size(), 40u);
    for (std::size_t one = 0; one < points.size(); ++one) {
        // Stopping at the outer index compares each pair once and no point with itself.
        for (std::size_t other = 0; other < one; ++other) EXPECT_GE(Vec2::Distance(points[one], points[other]), 1);
    }
}

using StepTweens = Testing::EngineTest;

TEST_F(StepTweens, MoveAndTurnInTheStepsOfTheirTimeAndCallBackOnce) {
    using Game::Character::CharacterController::Tweener;
    const auto tweener = Spawn<Tweener>();
    const auto box = SceneObject::Create("Box");
    int calls = 0;
    tweener->MoveTo(box, {10, 0, 0}, 1, [&] { ++calls; });
    // The turn adds 10 and the move adds 1, so the total tells which callbacks ran and how often.
    // A duration of 0 must still finish and call back.
    tweener->RotateTo(box, Quat::FromYaw(90), 0, [&] { calls += 10; });
    RunSeconds(0.5f);
    // Movement goes frame by frame, so halfway is only near 5; at the end the target is hit
    // exactly.
    EXPECT_NEAR(box->Position().x, 5, 0.5f);
    EXPECT_EQ(calls, 10);
    EXPECT_NEAR(box->Rotation().Euler().y, 90, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(box->Position(), Vec3(10, 0, 0));
    EXPECT_EQ(calls, 11);
    // A finished tween lets go: the box can be moved again.
    box->SetPosition({});
    RunSeconds(0.1f);
    EXPECT_EQ(box->Position(), Vec3::Zero);
}

TEST(Library, LanguageFilesKeepTheirLineBreaks) {
    using Files = Managers::Localization::LocalizationFileManager;
    // The escaped line break stays as two characters, the third cell and the blank line are
    // dropped, and a key with no value gets an empty one.
    EXPECT_EQ(Files::ParseDictToCSV(Files::ParseCSVToDict("a;x\\ny;dropped\n  \nb")), "a;x\\ny\nb;\n");
    // A repeated key is an error rather than a silent overwrite.
    EXPECT_ANY_THROW(Files::ParseCSVToDict("a;1\na;2"));
}

using Languages = Testing::EngineTest;

TEST_F(Languages, AnAutomaticChoiceStaysAutomaticAndTextsComeBackAsTheyAre) {
    using namespace Managers::Localization;
    Device::Facts().Language = "de";
    const auto manager = Spawn<LocalizationManager>();
    // No table exists for "de", so English is used, yet the stored choice remains None. Storing En
    // would turn the automatic choice into a fixed one.
    EXPECT_EQ(manager->GetCurrentLanguageType(), LanguageType::En);
    EXPECT_EQ(BaseProfile::GetValue<LanguageType>(LocalizationManager::LanguageKey), LanguageType::None);
    EXPECT_EQ(manager->GetLanguageName(LanguageType::None), "Auto");

    // The table is empty, so only a text of blanks and separators changes: the separators go.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"Play~Shop", "Play~Shop"}, {" ~ ", "  "}, {"~~", ""}, {"Line\\nbreak", "Line\\nbreak"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(manager->Translate(text), shown) << text;
}

TEST_F(Languages, AStoredLanguageThatNamesNoneIsTheAutomaticChoice) {
    using namespace Managers::Localization;
    Device::Facts().Language = "ru";
    // 7 matches no named language; it has to be replaced by None, after which the device's "ru"
    // decides.
    BaseProfile::StoreValue(static_cast<LanguageType>(7), LocalizationManager::LanguageKey);
    const auto manager = Spawn<LocalizationManager>();
    EXPECT_EQ(manager->GetCurrentLanguageType(), LanguageType::Ru);
    EXPECT_EQ(BaseProfile::GetValue<LanguageType>(LocalizationManager::LanguageKey), LanguageType::None);
}

class LanguageFiles : public Testing::EngineTest {
protected:
    /// Languages with these files, and a label showing each text, each under its own object.
    void Give(const char* english, const char* russian) {
        // The loader keeps only the pointer to the text, so callers must pass text that outlives
        // the loading, as string literals do.
        for (const auto& [name, text] : {std::pair("EnLocalizationFile", english), {"RuLocalizationFile", russian}})
            Resources::Register(name,
                                [text]() -> Ref<Referent> { return MakeAsset<TextAsset>("Language file", text); });
    }

    Ref<Gui::Label> Labelled(const std::string& text) {
        const auto object = SceneObject::Create(text);
        // The text is set before LocalizedText is added, so the component finds it in place.
        object->AddComponent<Gui::Label>()->Text = text;
        object->AddComponent<Managers::Localization::LocalizedText>();
        return object->GetComponent<Gui::Label>();
    }
};

TEST_F(LanguageFiles, LabelsTakeTheChosenLanguageFromItsFileAndKeepWhatItLacks) {
    using namespace Managers::Localization;
    // The last Russian line holds an escaped break and ends in a carriage return; the first must
    // come out as a real line break and the second must vanish.
    Give("Play;Play\nQuit;Quit\n", "Play;Играть\nQuit;Выход\nTwo lines;Две\\nстроки\r\n");
    const auto play = Labelled("Play");
    const auto amount = Labelled("1500");
    const auto manager = Spawn<LocalizationManager>();
    EXPECT_EQ(manager->GetAvailableLanguages(), (std::vector{LanguageType::En, LanguageType::Ru}));

    manager->ChangeLanguage(LanguageType::Ru);
    EXPECT_EQ(play->Text, "Играть");
    EXPECT_EQ(amount->Text, "1500");
    // Pieces between separators are translated one by one and joined, and a blank piece is kept.
    // If one piece has no translation, as with Shop, the entire text is returned untouched,
    // separator included.
    const std::pair<const char*, const char*> cases[] = {
        {"Quit", "Выход"}, {"Play~ ~Quit", "Играть Выход"}, {"Two lines", "Две\nстроки"}, {"Play~Shop", "Play~Shop"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(manager->Translate(text), shown) << text;

    // What a view writes on a label later is what the label translates from then on.
    amount->Text = "Quit";
    manager->ChangeLanguage(LanguageType::En);
    // The label goes back from the text it began with; the Russian word now on it is no key in the
    // English table.
    EXPECT_EQ(play->Text, "Play");
    EXPECT_EQ(amount->Text, "Quit");
    manager->ChangeLanguage(LanguageType::Ru);
    EXPECT_EQ(amount->Text, "Выход");
    EXPECT_EQ(BaseProfile::GetValue<LanguageType>(LocalizationManager::LanguageKey), LanguageType::Ru);
}

TEST_F(LanguageFiles, ADamagedFileIsReportedAndItsLanguageShowsTheTextsAsTheyAre) {
    using namespace Managers::Localization;
    // The repeated key makes the Russian file unreadable as a whole, so not even its first line is
    // used.
    Give("Play;Play\n", "Play;Играть\nPlay;Ещё раз\n");
    const auto play = Labelled("Play");
    const auto manager = Spawn<LocalizationManager>();
    // The expectation has to stand before the change, since that is when the file's error is
    // logged.
    ExpectError("RuLocalizationFile is damaged");
    manager->ChangeLanguage(LanguageType::Ru);
    // The choice of language holds even though its table could not be read.
    EXPECT_EQ(manager->GetCurrentLanguageType(), LanguageType::Ru);
    EXPECT_EQ(play->Text, "Play");
    manager->ChangeLanguage(LanguageType::En);
    EXPECT_EQ(play->Text, "Play");
}

}  // namespace
