// The human-paced finger: it first looks for the reaction time, travels no faster than a child's
// finger, touches only where it arrives (a touch screen has no hover), keeps a tap down for a
// moment, and rests for the reaction time again before the next gesture.
#include "content/autoplay/human_finger.hpp"

#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class HumanFingerTest : public ::testing::Test {
  protected:
    HumanFingerTest() {
        Input::Reset();
        Screen::SetSize(1280, 720);
    }
    ~HumanFingerTest() override { Input::Reset(); }
    /// One frame: the finger queues its events, the input applies them.
    void Frame() {
        finger.Tick(kDt);
        Input::BeginFrame();
        ++frame;
    }
    int FramesUntilReady() {
        int n = 0;
        while (!finger.Ready() && n < 1000) Frame(), ++n;
        return n;
    }
    HumanFinger finger;
    int frame = 0;
};

TEST_F(HumanFingerTest, ATapTakesTheTravelAndThePressAndIsFollowedByARest) {
    EXPECT_NEAR(FramesUntilReady(), HumanPace::kReaction / kDt, 1);
    const int start = frame;
    // Half a second of travel from the middle of the screen.
    const Vector2 target{640 + 0.5f * HumanPace::kFingerSpeed * 720, 360};
    finger.Tap([target] { return target; });
    int down = -1, up = -1;
    while (up < 0 && frame < 1000) {
        Frame();
        if (Input::GetMouseButtonDown(0)) down = frame;
        if (Input::GetMouseButtonUp(0)) up = frame;
        if (down < 0) {
            EXPECT_FALSE(Input::GetMouseButton(0));  // lifted all the way there
        }
    }
    EXPECT_NEAR(down - start, 30, 3);  // half a second, and a frame at each stop
    EXPECT_GE(up - down, static_cast<int>(HumanPace::kPressSeconds / kDt));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, target.x);
    EXPECT_NEAR(FramesUntilReady(), HumanPace::kReaction / kDt, 2);
}

TEST_F(HumanFingerTest, ADragMovesNoFasterThanAFingerAndFollowsAMovingTarget) {
    FramesUntilReady();
    float targetX = 300;
    finger.Drag([] { return Vector2{640, 360}; }, [&targetX] { return Vector2{targetX, 200}; });
    const float step = HumanPace::kFingerSpeed * 720 * kDt;
    Vector3 last = Input::mousePosition();
    bool wasDown = false;
    while (!(wasDown && !Input::GetMouseButton(0)) && frame < 1000) {
        Frame();
        targetX += 1;  // moves away slower than the finger
        const Vector3 now = Input::mousePosition();
        if (wasDown) {
            EXPECT_LE(Vector3::Distance(now, last), step + 1e-3f) << frame;
        }
        wasDown = wasDown || Input::GetMouseButton(0);
        last = now;
    }
    EXPECT_TRUE(wasDown);
    EXPECT_NEAR(Input::mousePosition().x, targetX - 1, 1e-3f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 200);
}

}  // namespace
