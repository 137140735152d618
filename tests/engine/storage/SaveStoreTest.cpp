/*
 * Puts the save store through a killed process, damaged files, a held lock and a failed write.
 * Preferences and direct Set calls change values in the open store, and the end of a frame commits
 * them, as Commit does by hand. Opening the store again reads back what reached the disk.
 */
#include "engine/storage/SaveStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/storage/Preferences.h"
#include "engine/system/Application.h"
#include "engine/system/Toast.h"
#include "support/EngineTest.h"

using namespace Engine;

class SaveStoreTest : public Testing::EngineTest {
protected:
    const std::filesystem::path folder = TempFolder();
    const std::filesystem::path file = folder / SaveStore::FileName;
};

TEST_F(SaveStoreTest, AKilledGameKeepsWholeFramesAndNothingElse) {
    // The explicit length carries the text past its zero byte and ends after the first of the two
    // bytes of ё, so the string holds a quote, a zero and broken UTF-8.
    const std::string odd("'; DROP TABLE saves; \0 ё", 24);
    const auto playAndDie = [&] {
        SaveStore::Open(folder);
        Preferences::SetInt("deleted", 1);
        SaveStore::Set("other", "kept", "yes");
        RunFrames();
        Preferences::DeleteAll();
        Preferences::SetInt("int", -5);
        Preferences::SetFloat("float", 2.0f);
        Preferences::SetString(odd, odd);
        RunFrames();
        // No frame follows, so this value must be lost and -5 remain.
        Preferences::SetInt("int", 99);
        std::raise(SIGKILL);
    };
    // The body runs in a child process, so the kill spares this one, which then opens what the
    // child left behind.
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    SaveStore::Open(folder);
    EXPECT_FALSE(Preferences::Has("deleted"));
    EXPECT_TRUE(SaveStore::Find("other", "kept"));
    EXPECT_EQ(Preferences::GetInt("int"), -5);
    EXPECT_EQ(Preferences::GetFloat("float"), 2.0f);
    EXPECT_EQ(Preferences::GetString(odd), odd);
    // The key holds a float, so asking for an int gives the default.
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
}

TEST_F(SaveStoreTest, EachDamagedFileIsSetAsideUntouched) {
    for (const char* number : {"1", "2"}) {
        const std::string rubbish = std::string(5000, '?') + number;
        std::ofstream(file) << rubbish;
        SaveStore::Open(folder);
        // The second round must take a new number and leave the first file set aside as it is.
        EXPECT_EQ(Application::ReadFile(file.string() + ".damaged-" + number), rubbish);
        Preferences::SetInt("fresh", 1);
        EXPECT_TRUE(SaveStore::Commit());
        SaveStore::Close();
    }
    EXPECT_TRUE(WasLogged("damaged"));
    EXPECT_NE(Toast::Current(), "");
}

TEST_F(SaveStoreTest, RefusesAFolderThatIsHeldOrCannotBeMade) {
    // An ordinary file stands here, so no folder can be made below it.
    std::ofstream(folder / "lock");
    EXPECT_THROW(SaveStore::Open(folder / "lock" / "below"), StorageError);

    const int otherGame = open((folder / "lock").c_str(), O_RDWR);
    // A flock belongs to the open file and not to the process, so this second handle shuts the
    // store out just as another game would.
    ASSERT_EQ(flock(otherGame, LOCK_EX), 0);
    EXPECT_THROW(SaveStore::Open(folder), StorageError);
    close(otherGame);
    EXPECT_NO_THROW(SaveStore::Open(folder));
}

TEST_F(SaveStoreTest, AFailedCommitKeepsItsValuesForTheNextOne) {
    SaveStore::Open(folder);
    ExpectError("could not be saved");
    const std::string large(1 << 20, 'x');

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, since an ordinary process could not raise the hard one
    // again.
    const rlimit fullDisk{large.size() / 2, usual.rlim_max};
    // Without this, the write past the limit would kill the process instead of failing.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    Preferences::SetString("large", large);
    RunFrames();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_TRUE(Preferences::GetString("large") == large);

    Preferences::SetInt("next", 1);
    RunFrames();
    SaveStore::Open(folder);
    EXPECT_TRUE(Preferences::GetString("large") == large);
}
