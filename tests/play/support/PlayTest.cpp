#include "play/support/PlayTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "app/OptionChecks.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/SaveStore.h"
#include "engine/system/Application.h"
#include "engine/system/DateTime.h"
#include "game/economy/daily/DailyBonusesManager.h"
#include "game/economy/shop/SalesManager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/ui/dialogs/NewContentInfoView.h"
#include "packages/services/Outcomes.h"
#include "packages/services/RemoteConfig.h"

namespace Testing {

using namespace Engine;

namespace {

/// The folder that `TALLGATE_SHOTS` names for the pictures, none when it is not set. It is read as the bot reads its
/// `--shots`.
const char* ShotFolder() {
    const char* folder = std::getenv("TALLGATE_SHOTS");
    if (!folder) return nullptr;
    std::string text = folder;
    if (const std::string complaint = App::OptionChecks::Folder()(text); !complaint.empty())
        throw std::invalid_argument(fmt::format("TALLGATE_SHOTS is \"{}\": {}", folder, complaint));
    return folder;
}

/// The seed of all chance in the game, 1 unless `TALLGATE_SEED` gives another: the same seed plays the same game. It
/// is read as the programs read their `--seed`.
std::uint64_t Seed() {
    const char* seed = std::getenv("TALLGATE_SEED");
    if (!seed) return 1;
    const std::optional<std::uint64_t> value = App::OptionChecks::ParseWholeNumber(seed);
    if (!value) {
        throw std::invalid_argument(fmt::format("TALLGATE_SEED is \"{}\", where it should be {}, such as 2", seed,
                                                App::OptionChecks::WholeNumberRule()));
    }
    return *value;
}

}  // namespace

PlayTest::PlayTest() {
    WallClock::Set(DateTime(2027, 3, 10, 12));
    // The day's calendar bonus is claimed, so that its panel covers no test. Its own test sets the clock a day on.
    SaveStore::Open(TempFolder());
    BaseProfile::StoreValue(WallClock::Today().ToFileTime(), DailyBonusesManager::bonusReceivingTimeKey);
    // The same for the day's sales: none, so that every price stands as listed.
    BaseProfile::StoreValue(WallClock::Today().ToFileTime(), Game::Shop::SalesManager::lastSalesUpdateKey);
    BaseProfile::StoreValue(OrderedMap<int, int>(), Game::Shop::SalesManager::currentSalesKey);
    // This version's what's-new pages have been read. Their own test forgets that.
    BaseProfile::StoreValue(Application::Version(), Game::UI::NewContentInfoView::VersionSaveKey);
    SaveStore::Close();
    Services::Script().Consent = Services::Outcomes::ConsentAnswer::Accept;
    Services::Script().Viewer = Services::Outcomes::AdViewer::WatchesAtOnce;
    SetRemoteValues(R"({"time_showPopup": 100000, "time_CollectAds": 100000})");
}

void PlayTest::SetRemoteValues(const std::string& json) {
    std::ofstream(std::filesystem::path(TempFolder()) / Services::RemoteConfig::FileName) << json;
}

PlayTest::~PlayTest() {
    Quit();
}

void PlayTest::Launch(const std::string& scene) {
    game = std::make_unique<App::GameRunner>(App::Options{.DataFolder = TempFolder(),
                                                          .Scene = scene,
                                                          .Seed = Seed(),
                                                          .Output = ShotFolder() ? Output::Offscreen : Output::None});
    RunFrame();
}

void PlayTest::StartInCity() {
    Launch();
    EnterCity();
}

void PlayTest::Quit() {
    game.reset();
}

void PlayTest::InEarlierRun(const std::function<void()>& play) {
    TempFolder();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Shielded(nullptr, "the earlier run", play);
        std::fflush(nullptr);
        _exit(HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error("The earlier run failed");
}

void PlayTest::Shot(const std::string& name) {
    if (!ShotFolder()) return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string file = fmt::format("{}.{}.{}.png", test.test_suite_name(), test.name(), name);
    std::ranges::replace(file, '/', '-');
    std::filesystem::create_directories(ShotFolder());
    EXPECT_TRUE(Graphics::Capture().SavePng(std::filesystem::path(ShotFolder()) / file));
}

void PlayTest::RunFrame() {
    game->Step(FrameSeconds);
}

}  // namespace Testing
