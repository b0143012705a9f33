// A symmetric car with the wheel centred drives straight: the tyres of the left and the right
// side treat the car alike, whatever order the world keeps its wheels in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PhysicsScene.h"

using namespace eng;
using namespace qhtest;

namespace {

float HeadingDeg(const Car& car) {
    Vec3 f = car.root->transform().Forward();
    return std::atan2(f.x, f.z) * math::kRad2Deg;
}

}  // namespace

TEST(WheelStraightLine, CentredSteeringAtFullTorqueKeepsTheHeadingForTenSeconds) {
    struct Case { const char* name; bool front, rear; float torque; };
    const Case cases[] = {
        {"front drive", true, false, 1500},
        {"rear drive", false, true, 1500},
        {"four-wheel drive", true, true, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Scene& s = *engine.Scenes().Active();
        MakeTriangleFloor(s, 2000);
        Car car = MakeCar(s, {0, 0.3f, -1500});
        engine.RunFor(1.0);  // settle on the springs
        const float start = HeadingDeg(car);
        const float startX = car.root->transform().Position().x;
        for (int i = 0; i < 4; ++i) {
            bool driven = i < 2 ? c.front : c.rear;
            car.wheels[i]->motorTorque = driven ? c.torque : 0;
            car.wheels[i]->steerAngle = 0;
        }
        engine.RunFor(10.0);
        const float turned = HeadingDeg(car) - start;
        const float sideways = car.root->transform().Position().x - startX;
        ::testing::Test::RecordProperty(std::string(c.name) + " heading change deg", std::to_string(turned));
        ::testing::Test::RecordProperty(std::string(c.name) + " sideways m", std::to_string(sideways));
        EXPECT_GT(car.body->Velocity().z, 15.0f);  // it really drove
        EXPECT_LT(std::fabs(turned), 0.5f) << "turned by " << turned << " degrees";
        EXPECT_LT(std::fabs(sideways), 1.0f) << "moved sideways by " << sideways << " m";
    }
}
