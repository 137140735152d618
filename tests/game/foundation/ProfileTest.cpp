/*
 * Pins down how progress is written to Preferences and how it is read back when the stored text is
 * damaged, cleared or old. Values go through BaseProfile, which puts "v1_3_" before each key and
 * wraps the value in JSON with its type name; many tests write or read Preferences directly to see
 * or spoil that text. The session counter, the string cipher and the CSV reader are checked as
 * well.
 */
#include "engine/core/Containers.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Cipher.h"
#include "game/foundation/localisation/LanguageType.h"
#include "game/foundation/save/AES.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/save/CSVParser.h"
#include "game/foundation/save/Data_Manager.h"
#include "game/foundation/save/PlayerData.h"

#include "support/EngineTest.h"

using namespace Engine;
using namespace std::string_literals;
using Kr::Scripts::DataDailyRewardSave;

namespace {

using Profile = Testing::EngineTest;

// Checks both directions, the exact text written and the value read back from it. Every call
// reuses the key X, so each one overwrites the last.
template <class T>
void ExpectStoredAs(const T& value, const std::string& text) {
    BaseProfile::StoreValue(value, "X");
    EXPECT_EQ(Preferences::GetString("v1_3_X"), text);
    EXPECT_TRUE(BaseProfile::GetValue<T>("X") == value) << text;
}

TEST_F(Profile, StoresExactTextsAndReadsThemBack) {
    ExpectStoredAs(-5, R"({"$content":-5,"$type":"System.Int32"})");
    // This number is 2^53 + 1, which a double cannot hold, so it survives only if integers never
    // pass through floating point.
    ExpectStoredAs(std::int64_t{9007199254740993}, R"({"$content":9007199254740993,"$type":"System.Int64"})");
    ExpectStoredAs(true, R"({"$content":true,"$type":"System.Boolean"})");
    // Floats are written short, not as 0.100000001, and a whole double keeps its ".0". The text
    // must still read back to the same value.
    ExpectStoredAs(0.1f, R"({"$content":0.1,"$type":"System.Single"})");
    ExpectStoredAs(Math::Largest, R"({"$content":3.40282346638529E+38,"$type":"System.Single"})");
    ExpectStoredAs(2.0, R"({"$content":2.0,"$type":"System.Double"})");
    ExpectStoredAs("\"\\\a\b\f\n\r\t\0/é😀"s,
                   R"({"$content":"\"\\\a\b\f\n\r\t\0/\u00e9\ud83d\ude00","$type":"System.String"})");
    ExpectStoredAs(Managers::Localization::LanguageType::Ru,
                   R"({"$content":"Ru","$type":"Managers.Localization.LanguageType"})");
    // A record puts its fields beside "$type" with no "$content" around them, and the time carries
    // seven decimals and a Z for UTC.
    ExpectStoredAs(DataDailyRewardSave{3, DateTime(2024, 5, 1, 18, 30, 0, DateTime::Zone::Utc)},
                   R"({"lastDayClaimed":3,"lastTimeClaim":"2024-05-01T18:30:00.0000000Z",)"
                   R"("$type":"Kr.Scripts.DataDailyRewardSave"})");
    ExpectStoredAs(std::map<int, bool>{{1, false}},
                   R"({"$content":[{"Key":1,"Value":false}],"$type":"Map[System.Int32,System.Boolean]"})");
}

TEST_F(Profile, ReplacesDamagedValuesByTheDefault) {
    // Covers empty, cut off and trailing text, very deep nesting, a wrong type and a number too
    // large for an int (2^32).
    for (const std::string& damaged :
         {""s, "null"s, "{"s, "5 x"s, "[1]"s, R"("\u12)"s, std::string(100'000, '['), R"({"$content":null})"s,
          R"({"$content":"many","$type":"System.String"})"s, R"({"$content":4294967296,"$type":"System.Int64"})"s}) {
        Preferences::SetString("v1_3_X", damaged);
        EXPECT_EQ(BaseProfile::ResolveValue("X", 7), 7) << damaged.substr(0, 60);
        // The default is not just returned but also written over the damaged text.
        EXPECT_EQ(Preferences::GetString("v1_3_X"), R"({"$content":7,"$type":"System.Int32"})");
    }
    // X still holds the int 7 from the loop, and a number stored as one type may be read as
    // another, so the default 0 is not used.
    EXPECT_EQ(BaseProfile::ResolveValue("X", 0.0f), 7.0f);
    EXPECT_THROW(BaseProfile::GetValue<int>("Missing"), BaseProfile::NullValueStoredExeption);
    BaseProfile::StoreValue(DataDailyRewardSave{}, "X");
    // A sound record of a different type is not damage, so it raises an error instead of being
    // replaced by the default.
    EXPECT_THROW(BaseProfile::ResolveValue("X", Data_User{}), std::runtime_error);
}

TEST_F(Profile, KeepsArraysElementByElement) {
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("A"));
    BaseProfile::StoreArray<int>({1, 2, 3}, "A");
    // The shorter array sets the length to 1 but leaves the old 2 and 3 stored behind it.
    // Appending 5 then overwrites the 2.
    BaseProfile::StoreArray<int>({4}, "A");
    BaseProfile::StoreLastElementOfArray(5, "A");
    EXPECT_EQ(BaseProfile::ResolveArray<int>("A"), (std::vector{4, 5}));
    BaseProfile::ClearArray("A");
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("A"));
    EXPECT_FALSE(BaseProfile::HasKey("A0"));
    // ClearArray removes only what the length covers, here A0 and A1, so the 3 from the first
    // store remains.
    EXPECT_TRUE(BaseProfile::HasKey("A2"));
}

TEST_F(Profile, ADamagedElementOrLengthLosesNothingElse) {
    BaseProfile::StoreArray<int>({1, 2, 3}, "A");
    // The damaged middle element reads as 0 and keeps its place, so the 3 after it does not move
    // up.
    Preferences::SetString("v1_3_A1", "[]");
    // With a length that cannot be used, the array still comes back as the three elements actually
    // stored.
    for (const std::string& length : {R"({"$content":2000000000,"$type":"System.Int32"})"s, ""s, "null"s, "{\"$con"s,
                                      "\xff\x00\x80"s, R"({"$content":"3","$type":"System.String"})"s}) {
        Preferences::SetString("v1_3_ALength", length);
        EXPECT_EQ(BaseProfile::ResolveArray<int>("A"), (std::vector{1, 0, 3})) << length;
    }
    Preferences::SetInt("v1_3_ALength", 12345);
    EXPECT_EQ(BaseProfile::ResolveArray<int>("A"), (std::vector{1, 0, 3}));
    // A length below 0 is an array that was stored empty, not one that never was.
    BaseProfile::StoreValue(-1, "BLength");
    EXPECT_EQ(BaseProfile::ResolveArray<int>("B"), std::vector<int>{});
    // Appending to an array of negative length starts at the first place.
    BaseProfile::StoreLastElementOfArray(8, "B");
    EXPECT_EQ(BaseProfile::ResolveArray<int>("B"), std::vector{8});
}

TEST_F(Profile, TheResetClearsProgressAndKeepsTheSettings) {
    for (const std::string key : {"QualityLevel", "FarClipPlane", "cameraSensitivity", "LocalizationCurrentLanguage",
                                  "Health", "Stamina", "Glock", "PlasmaBlades", "QwestStatus", "SkipTraining"}) {
        BaseProfile::StoreValue(7, key);
    }
    BaseProfile::SetSoundVolume(0.25f);
    // Written straight to Preferences without the "v1_3_" prefix, and it has to survive the reset
    // too.
    Preferences::SetInt("Graphic", 2);

    BaseProfile::ClearBaseProfileWithoutSystemSettings();

    for (const std::string key : {"Health", "Stamina", "Glock", "PlasmaBlades", "QwestStatus", "SkipTraining"}) {
        EXPECT_FALSE(BaseProfile::HasKey(key)) << key;
    }
    for (const std::string key : {"QualityLevel", "FarClipPlane", "cameraSensitivity", "LocalizationCurrentLanguage"}) {
        EXPECT_EQ(BaseProfile::GetValue<int>(key), 7) << key;
    }
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.25f);
    EXPECT_EQ(Preferences::GetInt("Graphic"), 2);
}

TEST_F(Profile, AQuickRelaunchIsNoNewSession) {
    // Plays one launch and returns its session number, copied before the manager is destroyed. The
    // next call spawns a new manager, which can know earlier sessions only from what was saved.
    const auto playAndQuit = [this] {
        const auto manager = Spawn<Data_Manager>();
        RunSeconds(11);
        manager->WhenQuitting();
        const int sessions = manager->data.session;
        DestroyNow(manager->Object());
        return sessions;
    };
    // A fixed start makes the gap between launches exact: relaunching at once stays in session 1,
    // while 40 minutes later counts as session 2.
    WallClock::Set(DateTime(2025, 1, 1));
    EXPECT_EQ(playAndQuit(), 1);
    EXPECT_EQ(playAndQuit(), 1);
    WallClock::Advance(TimeSpan::FromMinutes(40));
    EXPECT_EQ(playAndQuit(), 2);
}

TEST(StringCipher, AgreesWithOutsideVectors) {
    // NIST SP 800-38A, F.2.1, the first block.
    EXPECT_EQ(Cipher::EncryptBlocks("\x6b\xc1\xbe\xe2\x2e\x40\x9f\x96\xe9\x3d\x7e\x11\x73\x93\x17\x2a",
                                    "\x2b\x7e\x15\x16\x28\xae\xd2\xa6\xab\xf7\x15\x88\x09\xcf\x4f\x3c",
                                    "\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f"s),
              "\x76\x49\xab\xac\x81\x19\xb2\x46\xce\xe9\x8e\x9b\x12\xe9\x19\x7d");
    // From `openssl kdf PBKDF2` and `openssl enc -aes-128-cbc -nopad`, with the default salt and vector.
    const std::string encrypted = "779dEWl/LMDsRF1iU18+r6jhIlnh/7roeKCYTJHlZek=";
    // The 20 characters fill two blocks of 16 bytes, so the encrypted form holds 32.
    EXPECT_EQ(AES::Encrypt("Hello, Tallgate city", "secret"), encrypted);
    EXPECT_EQ(AES::Decrypt(encrypted, "secret"), "Hello, Tallgate city");
    // Text that fills a block exactly gets no extra padding block, which PKCS#7 would have added
    // to make 32 bytes.
    EXPECT_EQ(Cipher::FromBase64(AES::Encrypt(std::string(16, 'a'), "secret")).size(), 16u);
    // Four Base64 characters decode to 3 bytes, which is not a whole block.
    EXPECT_ANY_THROW(AES::Decrypt("AAAA", "secret"));
}

struct CarRow {
    std::string name;
    // A start value that no row contains shows whether the reader touched the field.
    int maxspeed = -1;
    std::vector<int> gears;
};
// The reader finds fields by name through this description, so a field has to be listed here to be
// filled.
BOOST_DESCRIBE_STRUCT(CarRow, (), (name, maxspeed, gears))

TEST(Csv, ReadsQuotedCellsIntoRecords) {
    // Quotes protect a comma and a doubled quote stands for one. Blank lines are skipped, an empty
    // cell in the middle is kept, and a comma at the end adds no cell.
    EXPECT_EQ(CSVParser::ParseCSV("a,\"b,\"\"c\",d\r\n\nx,,y,"),
              (std::vector<CSVParser::Row>{{"a", "b,\"c", "d"}, {"x", "", "y"}}));
    // The heading "Max Speed" matches maxspeed despite its capitals and blank, 2.5 is cut to 2,
    // and the quoted "1,2" becomes a list. The row "bus" is short, so its other fields keep their
    // defaults.
    const auto cars = CSVParser::Deserialize<CarRow>("name,Max Speed,gears\nvan,2.5,\"1,2\"\nbus");
    EXPECT_EQ(cars.at(0).maxspeed, 2);
    EXPECT_EQ(cars.at(0).gears, (std::vector{1, 2}));
    EXPECT_EQ(cars.at(1).maxspeed, -1);
    // Here each row names one field and gives its value, and the blank after "name" is ignored.
    EXPECT_EQ(CSVParser::DeserializeIdValue<CarRow>("id,value\nname ,van").name, "van");
    EXPECT_ANY_THROW(CSVParser::Deserialize<CarRow>("name,name"));
}

}  // namespace
