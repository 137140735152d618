/*
 * Checks the order and number of calls listeners get from the bus, from variables and from
 * observables. Each Ear adds its letter to one shared string, so its text shows who heard what and
 * when.
 */
#include "packages/events/Bus.h"
#include "packages/events/Observable.h"
#include "packages/events/Variable.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Events;

namespace {

struct Ping {};

class EventsTest : public Testing::EngineTest {
protected:
    struct Ear : Referent {
        Ear(std::string& log, char letter) : Log(log), Letter(letter) {}

        void Hear() {
            Log += Letter;
            if (Then) Then();
        }

        std::string& Log;
        char Letter;
        std::function<void()> Then;
    };

    std::string heard;
    Ear a{heard, 'a'};
    Ear b{heard, 'b'};
    Ear c{heard, 'c'};
};

TEST_F(EventsTest, TheBusCopesWithChangesDuringARaise) {
    Bus::Add<Ping>(&a, &Ear::Hear);
    Bus::Add<Ping>(&a, &Ear::Hear);
    Bus::Add<Ping>(&b, &Ear::Hear);
    {
        // This listener dies before the raise, and its letter must not appear.
        Ear gone(heard, 'x');
        Bus::Add<Ping>(&gone, &Ear::Hear);
    }
    // Removing b silences it before its turn, while c, added during the raise, waits for the next
    // one. Doubled subscriptions still give one letter.
    a.Then = [&] {
        Bus::Remove<Ping>(b, &Ear::Hear);
        Bus::Add<Ping>(&c, &Ear::Hear);
    };
    Bus::Raise(Ping{});
    EXPECT_EQ(heard, "a");
    Bus::Raise(Ping{});
    EXPECT_EQ(heard, "aac");
}

TEST_F(EventsTest, AVariableTellsItsNewestListenerFirstEvenOfAnEqualValue) {
    const auto variable = MakeAsset<FloatVariable>();
    variable->Max = 1;
    variable->Add(&a, &Ear::Hear);
    variable->Add(&b, &Ear::Hear);
    // 5 is cut to the maximum of 1 without telling anyone, so the next line sets an equal value.
    variable->SetSilently(5);
    EXPECT_EQ(variable->Value(), 1);
    variable->SetValue(1);
    EXPECT_EQ(heard, "ba");
}

TEST_F(EventsTest, AnObservableTellsOnlyOfRealChanges) {
    Observable<int> value(1);
    value.ChangedFromTo.Add([&](int from, int to) { heard += fmt::format("{}>{}", from, to); });
    value.Changed.Add(&a, &Ear::Hear);
    value.SetValue(1);
    value.SetValue(2);
    // Changed is told before ChangedFromTo, although its listener was added later.
    EXPECT_EQ(heard, "a1>2");
}

}  // namespace
