/*
 * Drives vehicles over flat, raised and sloping ground and checks where they come to rest, how
 * fast they go and how far they lean or slide. The parameterised fixture sets the step length, and
 * its Drive sets the wheels' torques and pushes the body from the callback given to Simulate.
 * Drive also keeps the largest tilt and drift so far, so one bound at the end of a test covers all
 * its stretches. The tests on the plain fixture build their own vehicles.
 */
#include "PhysicsTest.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A car under the pushes that the game's drivers give it, at each of the game's step lengths.
class Car : public EngineTest, public ::testing::WithParamInterface<float> {
protected:
    Car() {
        Time::SetStepLength(GetParam());
        MakeGround();
    }

    void Drive(float seconds, float motor, float brake, float steer = 0, float pull = 0) {
        for (const Ref<Wheel>& wheel : car.Wheels) {
            wheel->MotorTorque = motor;
            wheel->BrakeTorque = brake;
        }
        // Wheels 0 and 1 steer, by 30 for a steer of 1, while the loop above drives and brakes the
        // whole set alike.
        car.Wheels[0]->SteerAngle = car.Wheels[1]->SteerAngle = steer * 30;
        Simulate(seconds, [&] {
            car.Body->AddRelativeForce(Vec3::Forward * pull);
            // A positive Lean gives a torque that lifts the right side, as an anti-roll bar would.
            // Its gain follows the step length: 3e6 becomes 100000 at 1/30 and 60000 at 0.02.
            car.Body->AddRelativeTorque(Vec3::Forward * (steer * 5000 + Lean() * 3e6f * Time::StepLength()));
            worstTilt = std::max(worstTilt, car.Tilt());
            const Vec3 velocity = car.Body->Velocity().Flat();
            // A slow car has no steady direction of travel, and a standing one has none, so drift
            // counts above 8 only.
            if (velocity.Length() > 8) worstDrift = std::max(worstDrift, Vec3::Angle(velocity, car.Object().Forward()));
        });
    }

    // Weighs each wheel's share of suspension travel by how far the body lies to the right of that
    // wheel. Equal travel cancels out; with wheels 1 to either side, 0.6 on the left and 0.4 on
    // the right give 0.6 - 0.4 = 0.2.
    float Lean() const {
        float sum = 0;
        for (const Ref<Wheel>& wheel : car.Wheels) {
            const Vec3 top = wheel->Object().Position();
            sum += Vec3::Distance(wheel->WorldPose().Position, top) / wheel->SuspensionDistance *
                   Vec3::Dot(car.Body->Position() - top, car.Object().Right());
        }
        return sum;
    }

    TestVehicle car{{0, 0, -500}};
    float worstTilt = 0;
    float worstDrift = 0;
};

TEST_P(Car, SettlesLevelAfterADropAndSleeps) {
    car.Object().SetPose({0, 2, 0}, Quat::FromEuler(5, 0, 10));
    Simulate(4);
    EXPECT_NEAR(car.Body->Position().y, 0, 0.01f);
    EXPECT_LT(car.Tilt(), 0.3f);
    EXPECT_NEAR(car.Wheels[0]->WorldPose().Position.y, 0.35f, 0.005f);
}

TEST_P(Car, PullsAwayFromSleepRollsFreelyAndBrakesWithoutJitter) {
    Simulate(2);
    EXPECT_TRUE(car.Body->IsSleeping());
    Drive(3, 150, 0);
    const float speed = car.Speed();
    EXPECT_NEAR(speed, 3.3f, 0.2f);
    // Rolling without slip at radius 0.35: 3.3 / 0.35 is 9.4 radians a second, or about 90 turns a
    // minute.
    EXPECT_NEAR(car.Wheels[3]->Rpm(), speed / 0.35f * 60 / (2 * Math::Pi), 2);
    Drive(2, 0, 0);
    EXPECT_NEAR(car.Speed(), speed, 0.05f);
    Drive(1, 0, 100);
    // A torque of 150 gained 3.3 in three seconds, 1.1 a second, so a brake of 100 takes about
    // 0.74 in one.
    EXPECT_NEAR(car.Speed(), speed - 0.74f, 0.1f);

    Drive(2.5f, 150, 0, 0, 16000);
    EXPECT_GT(car.Speed(), 28);
    Drive(3.5f, 0, 800000);
    const Vec3 stop = car.Body->Position();
    EXPECT_NEAR(stop.x, 0, 0.3f);
    Drive(2, 0, 800000);
    EXPECT_CLOSE(car.Body->Position(), stop, 0.005f);
    EXPECT_EQ(car.Wheels[0]->Rpm(), 0);
}

TEST_P(Car, TurnsRightAndNeitherSpinsNorRollsOverInASlalom) {
    car.Body->SetVelocity({0, 0, 14});
    Drive(1, 150, 0, 1);
    EXPECT_GT(car.Object().Forward().Yaw(), 35);
    for (const float steer : {-1.0f, 1.0f, -1.0f, 1.0f, 0.0f}) Drive(1, 150, 0, steer, 8000);
    Drive(0.5f, 0, 0, 1);
    Drive(2, 0, 800000, 1);
    EXPECT_LT(worstTilt, 6);
    EXPECT_LT(worstDrift, 10);
}

TEST_P(Car, TakesAKerbAtSpeed) {
    // The block's top is at 0.15 and its near edge at z = -490, ten ahead of the car. Two seconds
    // at 25 end near -450, still on top of it.
    MakeBlock({0, 0, -400}, {100, 0.3f, 180});
    car.Body->SetVelocity({0, 0, 25});
    Drive(2, 0, 0);
    EXPECT_NEAR(car.Body->Position().y, 0.15f, 0.02f);
    EXPECT_GT(car.Speed(), 23);
    EXPECT_LT(worstTilt, 6);
}

INSTANTIATE_TEST_SUITE_P(StepLengths, Car, ::testing::Values(1.0f / 30, 0.02f, 1.0f / 60));

using Wheels = EngineTest;

TEST_F(Wheels, HoldABrakedCarAcrossASlope) {
    MakeGround()->Object().SetEuler({10, 0, 10});
    const TestVehicle car({0, 0.2f, 0});
    for (const Ref<Wheel>& wheel : car.Wheels) wheel->BrakeTorque = 400;
    Simulate(3);
    const Vec3 parked = car.Body->Position();
    // Waking the body keeps sleep from holding it still, so the brakes have to.
    Simulate(5, [&] { car.Body->WakeUp(); });
    EXPECT_CLOSE(car.Body->Position(), parked, 0.03f);
}

TEST_F(Wheels, CarryASeatedDriverWithoutBeingPushedByHim) {
    MakeGround();
    const TestVehicle car({});
    const auto driver = MakePedestrian({0.4f, 0.2f, 0});
    // Contacts do not move a kinematic body, so if driver and car collided, the car alone would be
    // pushed away.
    driver->SetKinematic(true);
    driver->Object().SetParent(car.Object());
    Simulate(2);
    EXPECT_CLOSE(car.Body->Position(), Vec3::Zero, 0.02f);
}

TEST_F(Wheels, TurnATankOnTheSpot) {
    MakeGround();
    const TestVehicle tank({}, 5000, {3, 1.4f, 6}, 4);
    for (size_t i = 0; i < tank.Wheels.size(); ++i) {
        // Turning on the spot drags the wheels sideways, which full grip would resist.
        tank.Wheels[i]->SidewaysStiffness = 0.4f;
        tank.Wheels[i]->MotorTorque = i % 2 ? -250 : 250;
    }
    Simulate(2, [&] {
        // Helps the turn only below 1 radian a second. Two seconds at that rate are about 115
        // degrees, which leaves room for the start-up in the bound of 80.
        if (tank.Body->AngularVelocity().y < 1) tank.Body->AddRelativeTorque(Vec3::Up * 3, ForceMode::Acceleration);
    });
    EXPECT_GT(tank.Object().Forward().Yaw(), 80);
    EXPECT_CLOSE(tank.Body->Position(), Vec3::Zero, 0.3f);
    EXPECT_GT(tank.Wheels[0]->Rpm(), 10);
    EXPECT_LT(tank.Wheels[1]->Rpm(), -10);
}

}  // namespace
