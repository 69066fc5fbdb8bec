// Springs, motors and accelerators stepped by hand, and the components that step them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "korvelutils/geometry/quaternion_extension.hpp"
#include "korvelutils/motion/float_accelerator.hpp"
#include "korvelutils/motion/float_accelerator_sim.hpp"
#include "korvelutils/motion/float_motor_sim.hpp"
#include "korvelutils/motion/float_spring_sim.hpp"
#include "korvelutils/motion/motor_float.hpp"
#include "korvelutils/motion/spring_sim.hpp"
#include "korvelutils/motion/springs.hpp"
#include "support/scene_fixture.hpp"

using namespace KorvelUtils;

namespace {

// Checks springs, motors and accelerators against values worked out by hand. A plain record holds
// the state and its Update advances it: the acceleration changes the velocity first, and the new
// velocity then moves the value. The simulation components wrap such a record, step it on the
// frame clock or the physics clock and pass the result to their listeners. Springs and motors
// refuse a mass of zero, so the tests set one before stepping. Springs made by the helper start at
// value and velocity zero unless a test changes them.
SpringFloat MakeSpring(float target, float tightness, float damping, float mass = 1) {
    SpringFloat s;
    s.targetValue = target;
    s.tightness = tightness;
    s.damping = damping;
    s.mass = mass;
    return s;
}

TEST(SpringTest, SemiImplicitStepsOnChosenValues) {
    SpringFloat s = MakeSpring(1, 100, 10);
    // The pull is 100 · (1 - 0) with no damping yet, so the velocity becomes 100 · 0.02 = 2 and
    // the value 2 · 0.02 = 0.04.
    s.Update(0.02f);
    EXPECT_FLOAT_EQ(s.velocity, 2.0f);
    EXPECT_FLOAT_EQ(s.currentValue, 0.04f);
    // Now the force is 100 · 0.96 - 10 · 2 = 76, which adds 1.52 to the velocity.
    s.Update(0.02f);
    EXPECT_FLOAT_EQ(s.velocity, 3.52f);
    EXPECT_EQ(s.currentValue, 0.04f + 0.02f * s.velocity);  // the position uses the new velocity
}

TEST(SpringTest, SmallStepsFollowTheClosedFormDampedMotion) {
    // m x'' + c x' + k x = 0 with x = current - target, underdamped.
    const double k = 100, c = 4, m = 1, x0 = -1, v0 = 0.5;
    SpringFloat s = MakeSpring(2, static_cast<float>(k), static_cast<float>(c), static_cast<float>(m));
    // The formula works with the offset from the target, so the start value is 2 - 1 = 1.
    s.currentValue = static_cast<float>(2 + x0);
    s.velocity = static_cast<float>(v0);
    // These values give w0 = 10 and zeta = 0.2. The formula holds only for zeta below 1; otherwise
    // the root for wd would be zero or not a number.
    const double w0 = std::sqrt(k / m), zeta = c / (2 * std::sqrt(k * m)),
                 wd = w0 * std::sqrt(1 - zeta * zeta);
    // The stepping error shrinks with the step, so 10000 tiny steps over one second stay within
    // the tolerance. Larger steps would need a looser one.
    const float dt = 1e-4f;
    for (int i = 1; i <= 10000; ++i) {
        s.Update(dt);
        // Compares at 0.25, 0.5, 0.75 and 1 second only.
        if (i % 2500 != 0) continue;
        const double t = i * static_cast<double>(dt);
        const double x = std::exp(-zeta * w0 * t) *
                         (x0 * std::cos(wd * t) + (v0 + zeta * w0 * x0) / wd * std::sin(wd * t));
        EXPECT_NEAR(s.currentValue - 2.0f, x, 2e-3) << "t = " << t;
    }
}

TEST(SpringTest, AccelerateAndApplyForceOnlyChangeTheVelocity) {
    // With no tightness and no damping, Update adds no force and just carries the value along at
    // the given velocity.
    SpringFloat s = MakeSpring(0, 0, 0, 4);
    // An acceleration ignores the mass of 4: 3 · 0.5 = 1.5. A force is divided by it, as the next
    // call shows.
    s.Accelerate(3, 0.5f);
    EXPECT_EQ(s.velocity, 1.5f);
    EXPECT_EQ(s.currentValue, 0.0f);
    s.ApplyForce(8, 0.5f);  // 8 / 4 · 0.5
    EXPECT_EQ(s.velocity, 2.5f);
    s.Update(0.1f);
    EXPECT_FLOAT_EQ(s.currentValue, 0.25f);
}

TEST(SpringTest, ZeroDampingKeepsSwingingAndZeroMassIsRefused) {
    SpringFloat s = MakeSpring(0, 1, 0);
    s.currentValue = 1;
    float lowest = 1;
    // Tightness 1 and mass 1 give a period of about 6.28 seconds, so these 20 seconds hold roughly
    // three swings. The lowest value must come close to -1, the mirror image of the start.
    for (int i = 0; i < 2000; ++i) {
        s.Update(0.01f);
        lowest = std::fmin(lowest, s.currentValue);
    }
    EXPECT_LT(lowest, -0.99f);

    SpringFloat massless = MakeSpring(1, 1, 1, 0);
    // The mass is checked before anything is written, so a caller who catches the error still has
    // the old state.
    EXPECT_THROW(massless.Update(0.1f), std::invalid_argument);
    EXPECT_EQ(massless.velocity, 0.0f);  // the record is left as it was
}

TEST(SpringTest, VectorAndColourSpringsWorkPerComponent) {
    SpringVector3 v;
    v.targetValue = {1, -2, 0.5f};
    v.tightness = 100, v.damping = 10, v.mass = 1;
    v.Update(0.02f);
    // Each component follows the scalar result of 0.04 per unit of target: 1 gives 0.04, -2 gives
    // -0.08 and 0.5 gives 0.02.
    EXPECT_FLOAT_EQ(v.currentValue.x, 0.04f);
    EXPECT_FLOAT_EQ(v.currentValue.y, -0.08f);
    EXPECT_FLOAT_EQ(v.currentValue.z, 0.02f);

    SpringColor c;
    EXPECT_EQ(c.currentValue, (Color{0, 0, 0, 0}));
    c.targetValue = {1, 0, 0, 1};
    c.tightness = 100, c.damping = 10, c.mass = 1;
    c.Update(0.02f);
    EXPECT_FLOAT_EQ(c.currentValue.r, 0.04f);
    EXPECT_FLOAT_EQ(c.currentValue.a, 0.04f);  // alpha springs too
    EXPECT_EQ(c.currentValue.g, 0.0f);

    SpringVector2 w;
    w.targetValue = {0, 3};
    w.tightness = 100, w.damping = 10, w.mass = 1;
    w.Update(0.02f);
    EXPECT_FLOAT_EQ(w.currentValue.y, 0.12f);
}

TEST(SpringTest, RotationSpringTurnsTowardsItsTargetAndSettles) {
    SpringQuaternion q;
    q.currentValue = Quaternion::identity();
    // The velocity is itself a rotation, so "at rest" is the identity.
    q.velocity = Quaternion::identity();
    // Scaling a rotation is an unclamped blend from the identity, so tightness times the offset must
    // stay well short of a half turn for the pull to point the right way.
    q.targetValue = Quaternion::AngleAxis(30, Vector3::up());
    q.tightness = 5, q.damping = 2, q.mass = 1;
    q.Update(0.02f);
    const float first = Quaternion::Angle(q.currentValue, q.targetValue);
    // One short step from rest turns by less than a degree, but already the right way.
    EXPECT_LT(first, 30.0f);
    EXPECT_GT(first, 29.0f);
    // The first turn is about the target's axis, towards it: forward swings to +x, stays level.
    const Vector3 f = q.currentValue * Vector3::forward();
    EXPECT_GT(f.x, 0.0f);
    EXPECT_NEAR(f.y, 0.0f, 1e-6f);
    // Another 8 seconds give the damping time to bring the spring to rest near its target.
    for (int i = 0; i < 400; ++i) q.Update(0.02f);
    EXPECT_LT(Quaternion::Angle(q.currentValue, q.targetValue), 0.5f);
}

TEST(MotorFloatTest, StepsWithPropulsionAndFloorsTheNetForce) {
    MotorFloat m;
    m.mass = 1;
    // Only the mass is set, so the built-in propulsion of 1 drives the motor: velocity 1 · 0.5 =
    // 0.5, then value 0.5 · 0.5 = 0.25.
    m.Update(0.5f);
    EXPECT_EQ(m.velocity, 0.5f);
    EXPECT_EQ(m.currentValue, 0.25f);
    m.Update(0.5f);
    EXPECT_EQ(m.velocity, 1.0f);
    EXPECT_EQ(m.currentValue, 0.75f);

    m.frictionCoefficient = 1;
    m.gravityFrictionComponent = 5;  // friction beats propulsion: force 0, the motor coasts
    // Friction is 1 · 5 against a propulsion of 1. The net force is floored at 0 rather than going
    // to -4, so the velocity stays 1 and the value grows by 1.
    m.Update(1);
    EXPECT_EQ(m.velocity, 1.0f);
    EXPECT_EQ(m.currentValue, 1.75f);

    MotorFloat pushed;
    pushed.mass = 2, pushed.externalForce = 1, pushed.gravityMovementComponent = 0.5f;  // 1 + 1 + 0.5·2
    // The total force of 3 acts on a mass of 2, so one second adds 1.5 to the velocity.
    pushed.Update(1);
    EXPECT_EQ(pushed.velocity, 1.5f);

    // A new motor has no mass, so it has to be given one before the first Update.
    MotorFloat massless;
    EXPECT_THROW(massless.Update(0.1f), std::invalid_argument);
}

TEST(FloatAcceleratorTest, LimitsAccelerationAndSpeedAndBrakesToZero) {
    FloatAccelerator a;
    a.currentAcceleration = 5;
    // The requested acceleration of 5 is cut to the limit of 1 and the cut value is stored. The
    // speed is then 0.5 and the value 0.25.
    a.Update(0.5f);
    EXPECT_EQ(a.currentAcceleration, 1.0f);
    EXPECT_EQ(a.currentSpeed, 0.5f);
    EXPECT_EQ(a.currentValue, 0.25f);

    a.isBreaking = true;
    a.currentAcceleration = -1;
    // Braking may bring the speed to 0 but not through it, and since the new speed moves the
    // value, the value stays put.
    a.Update(1);
    EXPECT_EQ(a.currentSpeed, 0.0f);  // would be -0.5
    EXPECT_EQ(a.currentValue, 0.25f);

    a.currentAcceleration = 1;  // braking from rest: the speed stays at 0
    a.Update(1);
    EXPECT_EQ(a.currentSpeed, 0.0f);

    a.isBreaking = false;
    for (int i = 0; i < 5; ++i) a.Update(1);
    EXPECT_EQ(a.currentSpeed, 1.0f);  // maxSpeed
    // Relative values are signed shares of the maximum. Both maxima are 1 here, so the share and
    // the stored number are equal.
    a.SetRelativeSpeed(-0.5f);
    EXPECT_EQ(a.currentSpeed, -0.5f);
    EXPECT_EQ(a.RelativeSpeed(), -0.5f);
    a.SetRelativeAcceleration(0.25f);
    EXPECT_EQ(a.currentAcceleration, 0.25f);
    EXPECT_EQ(a.RelativeAcceleration(), 0.25f);

    FloatAccelerator reverse;  // braking while moving backwards keeps the speed at or below 0
    reverse.currentSpeed = -0.2f, reverse.isBreaking = true, reverse.currentAcceleration = 1;
    // -0.2 + 1 would be 0.8, so the speed is held at 0, the mirror case of braking forwards.
    reverse.Update(1);
    EXPECT_EQ(reverse.currentSpeed, 0.0f);
}

class SimTest : public SceneFixture {};

TEST_F(SimTest, FloatSpringSimStepsOnTheChosenClockAndReportsModifiedValues) {
    for (bool fixed : {false, true}) {
        auto& sim = GameObject::Create("Spring").AddComponent<FloatSpringSim>();
        sim.useFixedUpdate = fixed;
        sim.SetTargetValue(1), sim.SetTightness(100), sim.SetDamping(10), sim.SetMass(1);
        sim.SetCurrentValue(0.5f);
        std::vector<float> seen;
        sim.events.updateValue.AddListener([&](float v) { seen.push_back(v); });
        Step(1, 0.02f);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), 0.5f);  // the first frame reports the start value before any step
        // The first frame differs between the clocks: the frame clock reports the start value and
        // one step, the physics clock only the start value. Counting from here makes both runs
        // comparable, with one report for each 0.02 second frame.
        const std::size_t afterOne = seen.size();
        Step(3, 0.02f);
        EXPECT_EQ(seen.size(), afterOne + 3) << "fixed = " << fixed;
        // The listener refers to `seen`, which ends with this pass of the loop, so the object has
        // to be gone before the next pass runs frames.
        Destroy(&sim.GetGameObject());
        Step();
    }
}

TEST_F(SimTest, FloatSpringSimRespectsItsModifiers) {
    auto& sim = GameObject::Create("Spring").AddComponent<FloatSpringSim>();
    sim.SetCurrentValue(3), sim.SetTargetValue(3), sim.SetMass(1);
    FloatModifier twice;
    twice.type = FloatModifier::Type::Calculator;
    twice.formula = "x * 2";
    // Copied from the first modifier so that it is a calculator too; a default modifier expects a
    // curve.
    FloatModifier plusOne = twice;
    plusOne.formula = "x + 1";
    sim.modifiers = {twice, plusOne};
    std::vector<float> seen;
    sim.events.updateValue.AddListener([&](float v) { seen.push_back(v); });
    // Reports directly, without a frame. Swapping the two modifiers would give (3 + 1) · 2 = 8.
    sim.InvokeUpdate();
    EXPECT_EQ(seen, std::vector<float>{7.0f});  // in list order: 3·2 + 1

    sim.modifiers.push_back(FloatModifier{});  // a curve modifier without a curve silences it
    EXPECT_FALSE(sim.CanInvokeUpdate());
    sim.InvokeUpdate();
    EXPECT_EQ(seen.size(), 1u);
    // With no modifiers left, the raw value comes through unchanged.
    sim.modifiers.clear();
    EXPECT_EQ(sim.ModifiedValue(), 3.0f);
}

TEST_F(SimTest, SpringMotorAndAcceleratorComponentsReport) {
    auto& obj = GameObject::Create("Sims");
    auto& v3 = obj.AddComponent<Vector3SpringSim>();
    v3.springValue.targetValue = {1, 0, 0};
    v3.springValue.tightness = 100, v3.springValue.damping = 10, v3.springValue.mass = 1;
    std::vector<Vector3> vs;
    v3.updateValue.AddListener([&](Vector3 v) { vs.push_back(v); });
    auto& motor = obj.AddComponent<FloatMotorSim>();
    motor.motorValue.mass = 1;
    // The motor runs on the physics clock while the other two follow the frame clock, which
    // explains the different report counts below.
    motor.useFixedUpdate = true;
    std::vector<float> ms;
    motor.updateValue.AddListener([&](float v) { ms.push_back(v); });
    auto& acc = obj.AddComponent<FloatAcceleratorSim>();
    acc.SetCurrentAcceleration(1);
    std::vector<float> as;
    acc.updateValue.AddListener([&](float v) { as.push_back(v); });

    Step(1, 0.02f);
    ASSERT_EQ(vs.size(), 2u);  // first-frame report, then one step
    EXPECT_EQ(vs[0], Vector3::zero());
    EXPECT_FLOAT_EQ(vs[1].x, 0.04f);
    ASSERT_EQ(ms.size(), 1u);  // ticks start after the first frame: only the start value so far
    EXPECT_EQ(ms[0], 0.0f);
    Step(1, 0.02f);
    ASSERT_EQ(ms.size(), 2u);  // one physics tick
    // With mass 1 and propulsion 1 the tick gives a velocity of 0.02 and a value of 0.02 · 0.02 =
    // 0.0004. The accelerator reaches the same number from an acceleration of 1.
    EXPECT_FLOAT_EQ(ms[1], 0.0004f);
    EXPECT_EQ(vs.size(), 3u);
    ASSERT_EQ(as.size(), 2u);  // no first-frame report: one report per step
    EXPECT_FLOAT_EQ(as[0], 0.0004f);
    // The component's setters write straight into the record it steps, so the new setting can be
    // read there at once.
    motor.SetExternalForce(2);
    EXPECT_EQ(motor.motorValue.externalForce, 2.0f);
    acc.SetIsBreaking(true);
    EXPECT_TRUE(acc.accelerationFloat.isBreaking);
}

}  // namespace
