#include <gtest/gtest.h>

#include "game/quests/taxi/QuestTaxi.h"

using Kr::Scripts::QuestTaxi;

namespace {

/// The passenger's mood picks the share of the fare that is paid: half up to 0.5, all of it up to 0.8, and half as
/// much again above that, rounded down.
TEST(TaxiFare, PaysHalfAllOrHalfAsMuchAgainByThePassengersMood) {
    struct Case {
        int price;
        float mood;
        int paid;
    };
    for (const auto& [price, mood, paid] : {
             Case{101, 0.0f, 50},
             Case{101, 0.3f, 50},
             Case{101, 0.5f, 50},
             Case{101, 0.51f, 101},
             Case{101, 0.8f, 101},
             Case{101, 0.81f, 151},
             Case{101, 0.9f, 151},
             Case{101, 1.0f, 151},
             Case{0, 0.9f, 0},
         })
        EXPECT_EQ(QuestTaxi::Fare(price, mood), paid) << price << " at " << mood;
}

}  // namespace
