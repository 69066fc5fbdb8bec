// Followers chasing their targets in both modes, teleports, and camera framing.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "korvelutils/motion/camera_follower.hpp"
#include "korvelutils/motion/camera_frame.hpp"
#include "korvelutils/motion/camera_frame_follower.hpp"
#include "korvelutils/motion/follow_step.hpp"
#include "korvelutils/motion/rect_transform_follower.hpp"
#include "korvelutils/motion/transform_follower.hpp"
#include "motion_expect.hpp"
#include "support/scene_fixture.hpp"

using namespace KorvelUtils;

namespace {

// Moves followers towards a goal and compares their state after a known amount of time. The step
// function is tried first on plain numbers, vectors and rotations; the other tests put a follower
// component on a scene object, give it a target and run frames with Step or RunFor. Constant mode
// covers speed times time, SpeedByDistance treats that product as a share of the gap, and both
// stop at the goal. Teleports act within the call, so their results are checked without running a
// frame. Expected values rest on a default frame of 1/60 second.
TEST(FollowStepTest, ModesOnEachKind) {
    using namespace FollowStep;
    const auto C = FollowMode::Constant, S = FollowMode::SpeedByDistance;
    // Constant mode moves by speed times time: 2 · 0.5 = 1 unit.
    EXPECT_EQ(Towards(0.0f, 10.0f, C, 2, 0.5f), 1.0f);
    EXPECT_EQ(Towards(9.5f, 10.0f, C, 2, 0.5f), 10.0f);  // never past
    EXPECT_EQ(Towards(0.0f, 10.0f, S, 2, 0.1f), 2.0f);   // a fifth of the gap
    // 60 · 1/60 is a share of 1, which has to land on the goal itself, hence the exact comparison.
    EXPECT_EQ(Towards(0.0f, 10.0f, S, 60, 1.0f / 60), 10.0f);
    // A vector moves by length along the straight line to its goal, here 1 of the 4 units.
    EXPECT_EQ(Towards(Vector2{0, 0}, Vector2{0, 4}, C, 1, 1), (Vector2{0, 1}));
    EXPECT_EQ(Towards(Vector2{0, 0}, Vector2{0, 4}, S, 3, 1), (Vector2{0, 4}));  // share limited to 1
    const Quaternion turned = Quaternion::AngleAxis(90, Vector3::forward());
    // For rotations the constant speed is in degrees per second: 30 of the 90 degrees after one
    // second.
    EXPECT_NEAR(Quaternion::Angle(Towards(Quaternion::identity(), turned, C, 30, 1), Quaternion::identity()),
                30, 1e-3f);
    // The share is 0.5 · 1, so half of the 90 degrees is covered.
    EXPECT_NEAR(
        Quaternion::Angle(Towards(Quaternion::identity(), turned, S, 0.5f, 1), Quaternion::identity()), 45,
        1e-3f);
}

class FollowerTest : public SceneFixture {
  protected:
    Transform& Place(const char* name, Vector3 at) {
        Transform& t = GameObject::Create(name).GetTransform();
        t.SetPosition(at);
        return t;
    }
};

// The 10 units at speed 2 take 5 seconds, so the test looks just before and just after that
// moment.
TEST_F(FollowerTest, ConstantModeArrivesAtTheSpeedAndStops) {
    Transform& goal = Place("Goal", {10, 0, 0});
    auto& f = GameObject::Create("Chaser").AddComponent<TransformFollower>();
    f.movementSpeed = 2;
    f.SetTarget(&goal);
    Step();
    // One frame covers 2 · 1/60 = 1/30 unit.
    EXPECT_NEAR(f.GetTransform().Position().x, 1.0f / 30.0f, 1e-6f);
    // Together with the first frame this makes about 4.92 seconds, which puts the follower near x
    // = 9.83.
    RunFor(4.9f);
    EXPECT_LT(f.GetTransform().Position().x, 10.0f);
    // The total now passes 5 seconds. The last step is cut to the remaining gap, so the position
    // matches exactly.
    RunFor(0.15f);
    EXPECT_EQ(f.GetTransform().Position(), goal.Position());
}

TEST_F(FollowerTest, SpeedByDistanceClosesAShareAndClearingTheTargetStops) {
    Transform& goal = Place("Goal", {10, 0, 0});
    goal.SetRotation(Quaternion::AngleAxis(90, Vector3::forward()));
    goal.SetLocalScale({3, 3, 3});
    auto& f = GameObject::Create("Chaser").AddComponent<TransformFollower>();
    f.mode = TransformFollower::Mode::SpeedByDistance;
    f.movementSpeed = 30;  // half the gap per frame at 60 frames per second
    f.followRotation = f.followScale = true;
    f.SetTarget(&goal);
    Step();
    // Half of each gap is closed: position 0 to 10 gives 5, 0 to 90 degrees gives 45, and scale 1
    // to 3 gives 2.
    ExpectNear(f.GetTransform().Position(), {5, 0, 0});
    EXPECT_NEAR(f.GetTransform().EulerAngles().z, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(f.GetTransform().LocalScale().x, 2.0f);
    // Without a target the follower holds its place; five more halvings would have taken it to
    // about 9.84.
    f.SetTarget(nullptr);
    Step(5);
    ExpectNear(f.GetTransform().Position(), {5, 0, 0});

    f.movementSpeed = 60;  // the whole gap in one frame
    f.SetTarget(&goal);
    Step();
    EXPECT_EQ(f.GetTransform().Position(), goal.Position());
}

TEST_F(FollowerTest, TeleportsHonourTheFlags) {
    Transform& goal = Place("Goal", {4, 5, 6});
    goal.SetRotation(Quaternion::AngleAxis(30, Vector3::up()));
    goal.SetLocalScale({2, 2, 2});
    auto& f = GameObject::Create("Jumper").AddComponent<TransformFollower>();
    f.TeleportToNewTarget(&goal);
    EXPECT_EQ(f.target.Get(), &goal);
    EXPECT_EQ(f.GetTransform().Position(), goal.Position());
    EXPECT_EQ(f.GetTransform().Rotation(), Quaternion::identity());  // followRotation is off
    EXPECT_EQ(f.GetTransform().LocalScale(), Vector3::one());
    f.followRotation = f.followScale = true;
    // With position following off, TeleportTo must leave the object at (4, 5, 6). The position
    // check below depends on that, because TeleportToTarget does not move it either.
    f.followPosition = false;
    f.TeleportTo(Vector3{0, 0, 0});  // ignored: position not followed
    f.TeleportToTarget();
    EXPECT_EQ(f.GetTransform().Position(), goal.Position());
    EXPECT_NEAR(Quaternion::Angle(f.GetTransform().Rotation(), goal.Rotation()), 0.0f, 1e-3f);
    EXPECT_EQ(f.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    f.SetTarget(nullptr);
    f.TeleportToTarget();  // no target: nothing happens
}

TEST_F(FollowerTest, RectFollowerChasesAnchorsPivotAndOffsets) {
    auto& goal = GameObject::Create("GoalRect").AddComponent<RectTransform>();
    goal.Place({1, 1}, {20, 40}, {100, 50}, {0, 0});
    auto& obj = GameObject::Create("Rect");
    auto& own = obj.AddComponent<RectTransform>();
    own.Place({0, 0}, {0, 0}, {100, 100});
    auto& f = obj.AddComponent<RectTransformFollower>();
    f.mode = RectTransformFollower::Mode::SpeedByDistance;
    f.movementSpeed = 30;
    f.SetTarget(&goal);
    Step();
    EXPECT_EQ(f.rectTransform.Get(), &own);  // cached
    // The share is 30/60 = 0.5: the anchors go from 0 to 0.5 on the way to 1, the pivot from 0.5
    // to 0.25 on the way to 0.
    EXPECT_EQ(own.anchorMin, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(own.anchorMax, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(own.pivot, (Vector2{0.25f, 0.25f}));
    // Each frame halves what is left, so after 40 more the gap is far below the tolerance.
    Step(40);
    EXPECT_NEAR(own.OffsetMin().x, goal.OffsetMin().x, 1e-3f);
    EXPECT_NEAR(own.OffsetMax().y, goal.OffsetMax().y, 1e-3f);

    // Gives the rectangle a size unlike the goal's, so that a copied offset would show up in
    // sizeDelta.
    own.Place({0, 0}, {0, 0}, {10, 10});
    f.followOffset = false;
    f.TeleportToTarget();
    EXPECT_EQ(own.anchorMax, goal.anchorMax);
    EXPECT_EQ(own.pivot, goal.pivot);
    EXPECT_EQ(own.sizeDelta, (Vector2{10, 10}));  // offsets not followed
}

TEST_F(FollowerTest, CameraFollowerMovesTheCameraAndItsLens) {
    auto& goalCam = GameObject::Create("Shot").AddComponent<Camera>();
    goalCam.GetTransform().SetPosition({0, 0, -5});
    goalCam.SetOrthographicSize(8);
    goalCam.SetFieldOfView(40);
    auto& camObj = GameObject::Create("Camera");
    auto& cam = camObj.AddComponent<Camera>();
    auto& f = camObj.AddComponent<CameraFollower>();
    // Position, size and field of view each get their own step: the size goes from 5 towards 8,
    // the field of view from 60 towards 40, and z from 0 towards -5.
    f.movementSpeed = 60;
    f.SetTarget(&goalCam);
    Step();
    EXPECT_EQ(&f.ControlledCamera(), &cam);         // its own camera before the main one
    EXPECT_FLOAT_EQ(cam.OrthographicSize(), 6.0f);  // at most 60 · 1/60 per frame
    EXPECT_FLOAT_EQ(cam.FieldOfView(), 59.0f);
    ExpectNear(cam.GetTransform().Position(), {0, 0, -1});

    Transform& rig = Place("Rig", {0, 0, 0});
    // The override takes over the pose only; the field of view still goes to the camera.
    f.controlledTransformOverride = &rig;
    f.followOrthographicSize = false;
    f.TeleportToTarget();
    ExpectNear(rig.Position(), {0, 0, -5});
    EXPECT_FLOAT_EQ(cam.FieldOfView(), 40.0f);
    EXPECT_FLOAT_EQ(cam.OrthographicSize(), 6.0f);
}

TEST_F(FollowerTest, CameraFollowerWithoutAnyCameraIsAnError) {
    auto& goalCam = GameObject::Create("Shot").AddComponent<Camera>();
    auto& f = GameObject::Create("NoCamera").AddComponent<CameraFollower>();
    EXPECT_EQ(&f.ControlledCamera(), &goalCam);  // falls back to the main camera
    // Clearing the stored reference makes the next call search again. The only camera is then
    // disabled, so there is no main camera to fall back to.
    f.controlledCamera = nullptr;
    goalCam.SetEnabled(false);
    EXPECT_THROW(f.ControlledCamera(), MissingReferenceError);
}

TEST_F(FollowerTest, CameraFrameFollowerFramesTheRectangle) {
    auto& frame = GameObject::Create("Frame").AddComponent<CameraFrame>();
    auto& camObj = GameObject::Create("Camera");
    auto& cam = camObj.AddComponent<Camera>();
    cam.SetAspect(2);
    auto& f = camObj.AddComponent<CameraFrameFollower>();
    f.mode = CameraFrameFollower::MovementMode::SpeedByDistance;
    f.movementSpeed = 60;
    f.SetTarget(&frame);
    Step();
    ExpectNear(cam.GetTransform().Position(), {0, 0, -10});
    EXPECT_FLOAT_EQ(cam.OrthographicSize(), 0.5f);  // a 2:1 view inside a 2x2 frame
    // Envelope makes the view cover the frame: a half height of 1 gives a 4x2 view over the 2x2
    // rectangle.
    f.fittingMode = RectFittingMode::Envelope;
    EXPECT_FLOAT_EQ(f.HalfHeight(), 1.0f);

    // A turned, moved frame with an off-centre rectangle.
    frame.rect = {0, 0, 4, 2};
    frame.GetTransform().SetPosition({1, 1, 0});
    frame.GetTransform().SetRotation(Quaternion::AngleAxis(90, Vector3::up()));
    // The rectangle's centre is (2, 1) in the frame's space. The quarter turn about up carries +x
    // to -z, giving (0, 1, -2), and the position (1, 1, 0) is added.
    ExpectNear(frame.RectCenter(), {1, 2, -2});
    f.followRotation = true;
    Step();
    // The camera stands 10 units behind the centre along the frame's forward, now +x, so it ends
    // at (-9, 2, -2).
    ExpectNear(cam.GetTransform().Position(), Vector3{1, 2, -2} - Vector3{1, 0, 0} * 10);
    ExpectNear(cam.GetTransform().Forward(), {1, 0, 0});

    f.followPosition = false;
    frame.GetTransform().SetLocalScale({3, 3, 3});
    const float size = cam.OrthographicSize();
    // The rectangle's centre and the distance of 10 play no part here, and the orthographic size
    // is not worked out again.
    f.TeleportToTarget();  // the frame object's own pose, whatever the flags
    ExpectNear(cam.GetTransform().Position(), {1, 1, 0});
    EXPECT_EQ(cam.GetTransform().LocalScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(cam.OrthographicSize(), size);
}

}  // namespace
