/*
 * Runs groups of tests one after another, with the tests inside a group side by side, and turns
 * their mean score into a quality level. WhenStarted begins the first group, tests report to
 * EndTest, and EndTest moves on through StartGroup until the groups run out or the mean falls too
 * low. Conclude then sets the level and either loads the main menu or shows the result panel. The
 * progress bar follows a countdown of its own, detectingTime, rather than the tests.
 */
#include "game/foundation/benchmark/PerformanceDetecting.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "game/foundation/benchmark/PerformanceTest.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/save/SystemSettingsList.h"
#include "game/foundation/settings/QualityManager.h"
#include "game/foundation/startup/LoadSceneController.h"

namespace Game::GlobalComponent {

using namespace Engine;

namespace {

// Tests in a group run together, so the longest one sets the group's time: 10 s and 5 s count as
// 10.
float DurationOf(const PerformanceDetecting::TestGroup& group) {
    float longest = 0;
    for (const auto& test : group.PerformanceTests) longest = std::max(longest, test->DetectingTime);
    return longest;
}

Ref<Gui::Label> AddDebugLabel(SceneObject& box, Vec2 offset, float fontSize, Color tint) {
    const auto object = box.AddChild("Text");
    Gui::Rectangle::Of(object)->Place(Gui::At::TopLeft, offset, Gui::Rectangle::Of(box)->Size());
    return object->AddComponent<Gui::Label>([&](Gui::Label& label) {
        label.FontSize = fontSize;
        label.Tint = tint;
        label.Alignment = Gui::At::TopLeft;
    });
}

}  // namespace

bool PerformanceDetecting::IsDone() {
    return BaseProfile::ResolveValue(EnumName(SystemSettingsList::PerformanceDetected), false);
}

void PerformanceDetecting::WhenStarted() {
    startTesting = true;
    const int memory = Device::Facts().MemoryMegabytes;
    Test->Text = std::to_string(memory);
    if (IsDebug) BuildDebugOverlay();
    // Too little memory skips the tests: a score of 0 picks Low and, with the default limits,
    // shows the panel.
    if (MinRam > memory) {
        Conclude(0);
        return;
    }
    for (const TestGroup& group : TestGroups) detectingTime += DurationOf(group);
    ProgressBar->SetMax(detectingTime);
    index = 0;
    StartGroup();
}

void PerformanceDetecting::EachStep() {
    if (!startTesting) return;
    detectingTime -= Time::Delta();
    // With 4.5 s left of 18, done is 0.75 and the text reads 75%. Conclude sets the time to 0,
    // which fills the bar at the next step.
    const float done = detectingTime > 0 ? 1 - detectingTime / ProgressBar->Max() : 1;
    ProgressText->Text = fmt::format("{}%", Math::TruncateToInt(done * 100));
    ProgressBar->SetValue(ProgressBar->Max() * done);
    if (detectingTime <= 0) ProgressBar->Object().SetActive(false);
}

void PerformanceDetecting::EachFrame() {
    for (const auto& label : debugLabels) {
        label->Text = fmt::format("Result: {}\nTest ended: {}\nRAM: {}", CalcResult(), testResults.size(), Test->Text);
    }
}

void PerformanceDetecting::PlayAnyway() {
    ResultPanel->SetActive(false);
    BaseProfile::StoreValue(true, EnumName(SystemSettingsList::PerformanceDetected));
    MainMenuLoader->Load();
}

void PerformanceDetecting::PlayBonusGame() {
    ResultPanel->SetActive(false);
}

float PerformanceDetecting::CalcResult() const {
    float sum = 0;
    for (const auto& [test, score] : testResults) sum += score;
    return testResults.empty() ? std::numeric_limits<float>::quiet_NaN() : sum / testResults.size();
}

void PerformanceDetecting::StartGroup() {
    // Before there are scores the mean is not a number, and comparing it gives false, so the first
    // group can start.
    if (index >= SizeOf(TestGroups) || IsFailing()) {
        Conclude(CalcResult());
        return;
    }
    for (const auto& test : TestGroups[index].PerformanceTests) {
        test->Init();
        test->EndTestingEvent.Add(this, &PerformanceDetecting::EndTest);
    }
}

void PerformanceDetecting::EndTest(float result, Ref<PerformanceTest> test) {
    // Tests still running after Conclude may report late.
    if (testEnd) return;
    if (!test->IsNotReturnResults) testResults[test] = result;
    const bool allEnded =
        std::ranges::all_of(TestGroups.at(index).PerformanceTests, [](const auto& other) { return other->IsEnd; });
    // A failing mean ends the group early: 60 and 20 average 40, below the default 50, so
    // StartGroup concludes.
    if (!allEnded && !IsFailing()) return;
    ++index;
    StartGroup();
}

void PerformanceDetecting::Conclude(float res) {
    using Level = QualityManager::QualityLvls;
    testEnd = true;
    detectingTime = 0;
    // The limits are exclusive, so by default 95 gives High. A mean that is not a number fails
    // each comparison and gives Low.
    const Level level = res > ResultToUltraQuality  ? Level::Ultra
                        : res > ResultToHighQuality ? Level::High
                        : res > ResultToMidQuality  ? Level::Mid
                                                    : Level::Low;
    QualityManager::ChangeQuality(level, false);
    if (res > ResultToLowQuality) {
        PlayAnyway();
    } else {
        ResultPanel->SetActive(true);
    }
}

void PerformanceDetecting::BuildDebugOverlay() {
    constexpr Vec2 BoxOffset{15, -60};
    constexpr Vec2 BoxSize{500, 200};
    constexpr Vec2 ShadowOffset{2, -2};
    constexpr float TextSize = 60;
    constexpr float ShadowSize = 62;

    const auto canvas = SceneObject::Create("Benchmark overlay");
    canvas->AddComponent<Gui::Canvas>()->SortingOrder = 1;
    const auto box = canvas->AddChild("Box");
    Gui::Rectangle::Of(box)->Place(Gui::At::TopLeft, BoxOffset, BoxSize);
    box->AddComponent<Gui::Image>()->Tint = Color::Grey;
    // Braced elements are evaluated in order, so the black shadow is created before the white
    // text.
    debugLabels = {AddDebugLabel(*box, ShadowOffset, ShadowSize, Color::Black),
                   AddDebugLabel(*box, Vec2::Zero, TextSize, Color::White)};
}

}  // namespace Game::GlobalComponent
