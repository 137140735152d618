/*
 * Saves values through SaveFile and loads them back, both after the store is reopened and after a
 * stored text has been damaged. Car and Paint are described to Boost, and the damaged texts
 * address Car's members by those names in JSON.
 */
#include "packages/save_file/SaveFile.h"

#include "engine/core/Containers.h"
#include "engine/storage/SaveStore.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

enum class Paint { Red, Blue };
BOOST_DESCRIBE_ENUM(Paint, Red, Blue)

struct Car {
    int Seats = 4;
    Paint Colour = Paint::Red;
    std::optional<float> Fuel;
    std::vector<bool> Doors;

    bool operator==(const Car&) const = default;
};
BOOST_DESCRIBE_STRUCT(Car, (), (Seats, Colour, Fuel, Doors))

using SaveFileTest = Testing::EngineTest;

TEST_F(SaveFileTest, RecordsListsAndOrderedMapsComeBackAfterARestart) {
    using Purchases = OrderedMap<int, DateTime>;
    // The defaulted comparison is exact, so 0.1f must come back without rounding; the second car
    // covers an empty Fuel and an empty list.
    const std::vector<Car> cars = {{2, Paint::Blue, 0.1f, {true, false}}, {}};
    const Purchases bought = {{9, DateTime(2024, 5, 1, 8)}, {3, DateTime()}};
    SaveStore::Open(TempFolder());
    SaveFile::Save("cars", cars);
    SaveFile::Save("bought", bought);
    SaveFile::Save("shared", std::vector{std::make_shared<Car>(cars[0])});

    SaveStore::Open(TempFolder());
    EXPECT_EQ(SaveFile::Load<std::vector<Car>>("cars"), cars);
    EXPECT_EQ(SaveFile::Load<Purchases>("bought"), bought);
    EXPECT_EQ(*SaveFile::Load<std::vector<std::shared_ptr<Car>>>("shared").at(0), cars[0]);
}

TEST_F(SaveFileTest, ADamagedValueReadsAsItsDefault) {
    // Seven seats differ from the four of a fresh Car, so a default-made Car cannot pass for the
    // fallback.
    const Car fallback{.Seats = 7};
    SaveFile::Save("sound", 5);
    // 4294967297 is 2^32 + 1, which would pass as one seat if it were cut to 32 bits.
    for (const std::string& text :
         {std::string(), std::string("{"), std::string("[]"), std::string(R"({"Seats":1e99})"),
          std::string(R"({"Seats":4294967297})"), std::string(R"({"Colour":"Mauve"})"), std::string(100000, '[')}) {
        SaveFile::Detail::WriteText("car", text);
        EXPECT_EQ(SaveFile::Load("car", fallback), fallback) << text.substr(0, 30);
    }
    EXPECT_TRUE(WasLogged("\"car\" is damaged"));
    EXPECT_EQ(SaveFile::Load("sound", 0), 5);
}

}  // namespace
