// Progress-driven animators posing scene objects, the movement queue, and the sprite pickers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/game_object.hpp"
#include "korvelutils/graphs/graph_node.hpp"
#include "korvelutils/motion/between_transforms_animator.hpp"
#include "korvelutils/motion/graph_animator.hpp"
#include "korvelutils/motion/movement_animator.hpp"
#include "korvelutils/motion/path_animator.hpp"
#include "korvelutils/motion/simple_position_animator.hpp"
#include "korvelutils/motion/simple_rotation_animator.hpp"
#include "korvelutils/motion/simple_scale_animator.hpp"
#include "korvelutils/motion/sprite_animator.hpp"
#include "korvelutils/motion/sprite_procedural_animator.hpp"
#include "korvelutils/motion/transform_animator.hpp"
#include "korvelutils/motion/vertex_path_queries.hpp"
#include "motion_expect.hpp"
#include "support/scene_fixture.hpp"

using namespace KorvelUtils;

namespace {

// Each animator gets a scene object of its own, so several in one test do not pose the same
// transform.
class AnimatorTest : public SceneFixture {
  protected:
    template <typename T>
    T& Add(const char* name = "Animated") {
        return GameObject::Create(name).AddComponent<T>();
    }
    // The objects have no parent, so the world position set here is also the local one.
    Transform& Place(const char* name, Vector3 at) {
        Transform& t = GameObject::Create(name).GetTransform();
        t.SetPosition(at);
        return t;
    }
};

TEST_F(AnimatorTest, TransformAnimatorPosesByCurvesOnItsBase) {
    auto& a = Add<TransformAnimator>();
    a.basePosition = {1, 0, 0};
    // An offset of 2 along x spread evenly over a duration of 4, on top of a base at x = 1.
    a.currentAnimation = TransformAnimator::Animation::TranslationLinear({2, 0, 0}, 4);
    Step();
    EXPECT_EQ(a.GetTransform().LocalPosition(), Vector3::zero());  // not posed until driven

    struct Case {
        bool fraction;
        float progress;
        float x;
    };
    // As a fraction, 0.5 gives 1 + 2 * 0.5 = 2. As a time, 3 of 4 is 0.75 of the way, so 1 + 2 *
    // 0.75 = 2.5.
    for (Case c : {Case{true, 0.5f, 2}, Case{false, 3, 2.5f}, Case{true, 0, 1}, Case{true, 1, 3}}) {
        a.progressIsPercentage = c.fraction;
        a.UpdateAnimation(c.progress);
        EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, c.x) << c.fraction << " " << c.progress;
    }
    a.progressIsPercentage = false;
    a.progress = 3;
    // Both conversions go through the duration: 3 / 4 = 0.75 here, and 0.25 * 4 = 1 below. The
    // mode flag says how the stored progress is to be read.
    EXPECT_FLOAT_EQ(a.ProgressAsPercentage(), 0.75f);
    a.progressIsPercentage = true;
    a.progress = 0.25f;
    EXPECT_FLOAT_EQ(a.ProgressAsValue(), 1.0f);

    a.UpdateAnimation(1);
    // The end pose, 1 + 2 = 3, becomes the base while progress stays at 1, so the same offset is
    // added once more and the object jumps to 5. Driving the progress back to 0 then shows the new
    // base itself.
    a.RebaseAtEnd();
    EXPECT_FLOAT_EQ(a.basePosition.x, 3.0f);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, 5.0f);  // applied again on the new base
    a.UpdateAnimation(0);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, 3.0f);
}

TEST_F(AnimatorTest, TransformAnimatorRotationScaleAndEmptyAnimation) {
    auto& a = Add<TransformAnimator>();
    // A base scale other than 1 and a base rotation other than 0 show how each is combined with
    // the curves: rotation adds, scale multiplies.
    a.baseScale = {2, 2, 2};
    a.baseRotation = {0, 0, 10};
    TransformAnimator::Animation anim;
    anim.controlRotationZ = true;
    anim.rotationZCurve = AnimationCurve::Linear(0, 0, 1, 90);
    anim.controlScaleY = true;
    anim.scaleYCurve = AnimationCurve::Linear(0, 1, 1, 3);
    a.currentAnimation = anim;
    EXPECT_EQ(anim.GetScaleAt(0.5f), (Vector3{1, 2, 1}));  // unflagged axes scale by 1
    EXPECT_EQ(anim.GetPositionAt(0.5f), Vector3::zero());

    a.UpdateAnimation(0.5f);
    // Halfway the curve gives 45 degrees, added to the base 10. The y scale curve gives 2 there,
    // so 2 * 2 = 4, while x and z keep the base 2.
    EXPECT_NEAR(a.GetTransform().LocalEulerAngles().z, 55.0f, 1e-3f);
    EXPECT_EQ(a.GetTransform().LocalScale(), (Vector3{2, 4, 2}));
    // Takes the pose at the current progress as the new base, where RebaseAtEnd takes the pose at
    // the end of the animation.
    a.RebaseNow();
    EXPECT_NEAR(a.baseRotation.z, 55.0f, 1e-3f);
    EXPECT_EQ(a.baseScale, (Vector3{2, 4, 2}));

    a.currentAnimation = TransformAnimator::Animation::Empty();
    EXPECT_TRUE(a.currentAnimation.IsEmpty());
    a.UpdateAnimation(0.7f);  // duration 0: exactly the base pose
    EXPECT_EQ(a.GetTransform().LocalScale(), a.baseScale);
    EXPECT_EQ(a.GetTransform().LocalPosition(), Vector3::zero());
    const Vector3 before = a.baseScale;
    a.RebaseAtEnd();  // nothing to rebase on
    EXPECT_EQ(a.baseScale, before);
}

TEST_F(AnimatorTest, SequenceCarriesAnimations) {
    auto& seq = Add<TransformAnimatorAnimationSequence>();
    seq.valueSequence = {TransformAnimator::Animation::TranslationLinear({1, 0, 0}, 2),
                         TransformAnimator::Animation::Empty()};
    std::vector<float> durations;
    // Listening starts before the first frame so that the opening animation is recorded as well;
    // the durations 2 and 0 tell the two animations apart.
    seq.updateValue.AddListener([&](TransformAnimator::Animation a) { durations.push_back(a.duration); });
    Step();
    seq.GoToNext();
    EXPECT_EQ(durations, (std::vector<float>{2, 0}));
}

TEST_F(AnimatorTest, SimpleAnimatorsPoseOnFirstFrameAndByProgress) {
    auto& pos = Add<SimplePositionAnimator>();
    pos.basePosition = {1, 1, 0};
    pos.movementDelta = {0, 4, 0};
    pos.progress = 0.5f;
    auto& rot = Add<SimpleRotationAnimator>();
    rot.axis = {0, 0, 2};
    rot.angleDelta = 90;
    rot.progress = 1;
    auto& scale = Add<SimpleScaleAnimator>();
    scale.baseScale = {2, 2, 2};
    scale.scaleDelta = {0.5f, 0, 0};
    scale.progress = 1;
    // One frame is enough to pose all three from their stored progress, without a call to
    // UpdateAnimation.
    Step();
    // Half of the 4-unit offset on the base: y = 1 + 4 * 0.5 = 3.
    ExpectNear(pos.GetTransform().LocalPosition(), {1, 3, 0});
    EXPECT_NEAR(rot.GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(rot.axis, (Vector3{0, 0, 1}));  // stored normalised
    // The delta is relative to the base scale: x = 2 * (1 + 0.5) = 3, and axes with a zero delta
    // keep the base.
    EXPECT_EQ(scale.GetTransform().LocalScale(), (Vector3{3, 2, 2}));

    pos.progressIsPercentage = false;
    pos.UpdateAnimation(1);  // one world unit along a 4-unit offset
    ExpectNear(pos.GetTransform().LocalPosition(), {1, 2, 0});
    // The offset's length is the measure: 1 / 4 = 0.25, which puts y at 1 + 4 * 0.25 = 2 above.
    EXPECT_FLOAT_EQ(pos.ProgressAsPercentage(), 0.25f);

    rot.progressIsPercentage = false;
    rot.baseRotation = {0, 0, 10};
    rot.UpdateAnimation(30);  // degrees
    // In this mode the progress is the angle itself, so 30 is added to the base 10 and angleDelta
    // does not scale it.
    EXPECT_NEAR(rot.GetTransform().LocalEulerAngles().z, 40.0f, 1e-3f);

    scale.progressIsPercentage = false;
    scale.UpdateAnimation(0.25f);  // half of the delta's length
    // The delta is 0.5 long, so 0.25 means a fraction of 0.5 and x = 2 * (1 + 0.5 * 0.5) = 2.5.
    EXPECT_FLOAT_EQ(scale.GetTransform().LocalScale().x, 2.5f);
    scale.progressIsPercentage = true;
    scale.UpdateAnimation(2);  // fractions are not limited
    // A fraction of 2 applies the delta twice: 2 * (1 + 0.5 * 2) = 4.
    EXPECT_FLOAT_EQ(scale.GetTransform().LocalScale().x, 4.0f);
}

TEST_F(AnimatorTest, RotationAxisMayBeLocal) {
    Transform& parentless = Place("Turned", {});
    auto& rot = parentless.GetGameObject().AddComponent<SimpleRotationAnimator>();
    parentless.SetLocalRotation(Quaternion::AngleAxis(90, Vector3::up()));
    rot.axis = {1, 0, 0};
    rot.isAxisLocal = true;
    ExpectNear(rot.GlobalAxis(), {0, 0, -1});  // local x of an object turned 90 degrees about y
    rot.isAxisLocal = false;
    // Taken as a world axis, the same vector comes back untouched by the object's own turn.
    EXPECT_EQ(rot.GlobalAxis(), (Vector3{1, 0, 0}));
}

TEST_F(AnimatorTest, BetweenTransformsBlendsWithinTheTwoObjects) {
    Transform& a = Place("A", {0, 0, 0});
    Transform& b = Place("B", {10, 0, 0});
    b.SetRotation(Quaternion::AngleAxis(90, Vector3::forward()));
    b.SetLocalScale({3, 3, 3});
    auto& m = Add<BetweenTransformsAnimator>();
    m.SetFirstTranform(&a);
    // The ends can be given as transforms or through a component of the object; both setters fill
    // the same pair.
    m.SetSecondComponent(&b.GetGameObject().GetTransform());
    m.controlRotation = m.controlScale = true;
    struct Case {
        bool fraction;
        float progress;
        float x;
    };
    // Fractions outside 0 to 1 stop at the nearer end, so 1.5 stays at x = 10 and -1 at x = 0. In
    // the other mode progress is world distance: 2.5 of the 10 units between the objects.
    for (Case c : {Case{true, 0.5f, 5}, Case{true, 1.5f, 10}, Case{true, -1, 0}, Case{false, 2.5f, 2.5f}}) {
        m.progressIsPercentage = c.fraction;
        m.UpdateAnimation(c.progress);
        EXPECT_FLOAT_EQ(m.GetTransform().Position().x, c.x) << c.fraction << " " << c.progress;
    }
    m.progressIsPercentage = true;
    m.UpdateAnimation(0.5f);
    // Halfway between no turn and 90 degrees is 45, and halfway between scales 1 and 3 is 2.
    EXPECT_NEAR(m.GetTransform().EulerAngles().z, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(m.GetTransform().LocalScale().x, 2.0f);
    // Clearing one end through the component setter leaves the pair incomplete, and the next
    // update throws instead of keeping the old pose.
    m.SetFirstComponent(nullptr);
    EXPECT_THROW(m.UpdateAnimation(0.5f), MissingReferenceError);
}

TEST_F(AnimatorTest, GraphAnimatorWalksThePathSegments) {
    auto node = [&](const char* name, Vector3 at) -> GraphNode& {
        return Place(name, at).GetGameObject().AddComponent<GraphNode>();
    };
    GraphNode& A = node("A", {0, 0, 0});
    GraphNode& B = node("B", {3, 4, 0});
    GraphNode& C = node("C", {3, 4, 12});
    // The links run one way only, A to B to C. The last part of this test relies on there being no
    // way back from C.
    A.neighbors = {&B};
    B.neighbors = {&C};
    auto& between = Add<BetweenTransformsAnimator>("Walker");
    auto& g = between.GetGameObject().AddComponent<GraphAnimator>();
    g.betweenTransformsAnimator = &between;
    g.SetStartNode(&A);
    g.SetFinishNode(&C);
    EXPECT_EQ(g.Path().size(), 3u);
    // The path length is the sum of the straight segments: 5 from A to B (a 3-4-5 triangle) plus
    // 12 from B to C.
    EXPECT_FLOAT_EQ(g.PathLength(), 17.0f);

    g.UpdateAnimation(0.5f);  // 8.5 along: 3.5 into B to C
    EXPECT_EQ(between.firstTransform.Get(), &B.GetTransform());
    EXPECT_EQ(between.secondTransform.Get(), &C.GetTransform());
    // The graph animator hands the other animator the current segment's two nodes and the fraction
    // covered within that segment, not the fraction of the whole path.
    EXPECT_FLOAT_EQ(between.progress, 3.5f / 12.0f);
    ExpectNear(between.GetTransform().Position(), {3, 4, 3.5f});

    struct Case {
        bool fraction;
        float progress;
        Vector3 at;
    };
    // Distance 5 falls exactly on B, 2.5 is the middle of the first segment, and 30 is beyond the
    // 17 units, so it stays on C.
    for (Case c : {Case{true, 1, {3, 4, 12}}, Case{true, 0, {0, 0, 0}}, Case{false, 5, {3, 4, 0}},
                   Case{false, 2.5f, {1.5f, 2, 0}}, Case{false, 30, {3, 4, 12}}}) {
        g.progressIsPercentage = c.fraction;
        g.UpdateAnimation(c.progress);
        ExpectNear(between.GetTransform().Position(), c.at);
    }
    g.progressIsPercentage = true;
    g.progress = 0.5f;
    EXPECT_FLOAT_EQ(g.ProgressAsValue(), 8.5f);

    between.progressIsPercentage = false;  // the driven animator takes world units then
    g.UpdateAnimation(0.5f);
    EXPECT_FLOAT_EQ(between.progress, 3.5f);

    g.SetFinishNode(&A);  // start and finish on one node: stand there
    g.UpdateAnimation(0.5f);
    ExpectNear(between.GetTransform().Position(), {0, 0, 0});
    g.SetStartNode(&C);  // A cannot be reached from C: nothing moves
    // Moved away from all three nodes first, so that any posing by the next update would show.
    between.GetTransform().SetPosition({7, 7, 7});
    g.UpdateAnimation(0.5f);
    ExpectNear(between.GetTransform().Position(), {7, 7, 7});
}

TEST_F(AnimatorTest, MovementAnimatorPlaysItsQueueAndChainsOffsets) {
    Transform& target = Place("Target", {1, 0, 0});
    auto& m = Add<MovementAnimator>();
    // The second value is the intensity; 1 applies the movements at full size.
    m.targetList = {{&target, 1}};
    m.movementQueue.push_back(MovementAnimator::Movement::TranslationLinear({2, 0, 0}, 1));
    m.movementQueue.push_back(MovementAnimator::Movement::TranslationLinear({0, 3, 0}, 0.5f));
    m.UpdateAnimation(0.5f);
    ExpectNear(target.LocalPosition(), {2, 0, 0});
    // The movement being played has already left the queue, so only the second one still waits
    // there.
    EXPECT_EQ(m.movementQueue.size(), 1u);
    m.UpdateAnimation(0.5f);
    ExpectNear(target.LocalPosition(), {3, 0, 0});
    // Reaching the duration of 1 ends the movement in that same update, but the next one is only
    // taken up by the following call.
    EXPECT_FALSE(m.currentMovement.has_value());
    m.UpdateAnimation(0.25f);  // the second starts where the first left the target
    // 0.25 of a 0.5 duration is half of the 3-unit offset, added to the x = 3 the first movement
    // ended on.
    ExpectNear(target.LocalPosition(), {3, 1.5f, 0});
    m.UpdateAnimation(0.25f);
    ExpectNear(target.LocalPosition(), {3, 3, 0});
    m.UpdateAnimation(1);  // idle
    ExpectNear(target.LocalPosition(), {3, 3, 0});

    // Intensity scales the offset, and rotation and scale are set outright; the speed scales time.
    MovementAnimator::Movement spin;
    spin.duration = 2;
    spin.controlRotationZ = true;
    spin.rotationZCurve = AnimationCurve::Linear(0, 0, 1, 90);
    spin.controlScaleX = true;
    spin.scaleXCurve = AnimationCurve::Linear(0, 1, 1, 2);
    m.targetList[0].intensity = 0.5f;
    m.animationSpeed = 2;
    m.animateOnFixedUpdate = true;
    m.movementQueue.push_back(spin);
    Step(1, 0.02f);   // a new component gets no physics tick before its first frame
    Step(25, 0.02f);  // 25 physics ticks of 0.02 s at double speed: 1 s into the movement
    // One second into a duration of 2 is halfway: the curve gives 45 degrees, and the intensity of
    // 0.5 halves that to 22.5.
    EXPECT_NEAR(target.LocalEulerAngles().z, 22.5f, 1e-3f);
    // The x curve gives 1.5 halfway, and times 0.5 that is 0.75. The unflagged y axis counts as 1,
    // so the intensity alone brings it to 0.5.
    EXPECT_NEAR(target.LocalScale().x, 0.75f, 1e-5f);
    EXPECT_NEAR(target.LocalScale().y, 0.5f, 1e-6f);
}

// An L of two 4-unit legs, right and then up, so the corner lies at time 0.5. The normals face -z,
// square to both legs, which lets one normal serve as up along the whole path.
VertexPath LPath() {
    VertexPath p;
    p.localPoints = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
    p.localNormals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    return p;
}

TEST(VertexPathQueriesTest, TimesDistancesAndEndModes) {
    const VertexPath p = LPath();
    using namespace VertexPathQueries;
    EXPECT_FLOAT_EQ(Length(p), 8.0f);
    struct Case {
        float time;
        EndOfPathMode mode;
        Vector3 at;
    };
    // Time counts as a share of the length of 8, so 0.75 is 6 units along. Past the end, Stop
    // stays on the last point, Loop starts over (1.25 becomes 0.25) and Reverse runs back (1.25
    // becomes 0.75).
    for (Case c :
         {Case{0.25f, EndOfPathMode::Stop, {2, 0, 0}}, Case{0.75f, EndOfPathMode::Stop, {4, 2, 0}},
          Case{1.5f, EndOfPathMode::Stop, {4, 4, 0}}, Case{-1, EndOfPathMode::Stop, {0, 0, 0}},
          Case{1.25f, EndOfPathMode::Loop, {2, 0, 0}}, Case{1.25f, EndOfPathMode::Reverse, {4, 2, 0}},
          Case{0.5f, EndOfPathMode::Loop, {4, 0, 0}}}) {
        ExpectNear(GetPointAtTime(p, c.time, c.mode), c.at);
    }
    // Distances are in path units: 6 covers the first leg and 2 of the second.
    ExpectNear(GetPointAtDistance(p, 6, EndOfPathMode::Stop), {4, 2, 0});
    // The direction is that of the leg being travelled: time 0.2 is 1.6 units along the first leg,
    // and distance 7 below lies on the second.
    ExpectNear(GetDirectionAtTime(p, 0.2f, EndOfPathMode::Stop), {1, 0, 0});
    ExpectNear(GetDirectionAtDistance(p, 7, EndOfPathMode::Stop), {0, 1, 0});
    ExpectNear(GetNormalAtTime(p, 0.6f, EndOfPathMode::Stop), {0, 0, -1});
    EXPECT_THROW((void)GetPointAtTime(VertexPath{}, 0, EndOfPathMode::Stop), std::invalid_argument);
}

TEST_F(AnimatorTest, PathAnimatorPlacesAndTurnsAlongThePath) {
    auto& a = Add<PathAnimator>();
    a.curvedPath = std::make_shared<VertexPath>(LPath());
    a.endOfPathMode = EndOfPathMode::Stop;
    a.UpdateAnimation(0.25f);
    // A reference to the live transform, so each check below reads the pose left by the latest
    // update.
    const Transform& t = a.GetTransform();
    ExpectNear(t.Position(), {2, 0, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Up(), {0, 0, -1});  // the path's normal

    a.usePathNormals = false;
    a.UpdateAnimation(0.25f);
    ExpectNear(t.Up(), {0, 1, 0});  // world up
    // World up runs along the direction of travel on this leg and so cannot fix the roll, which is
    // why another up vector is needed.
    a.UpdateAnimation(0.75f);       // running straight up: the normal is the up again
    ExpectNear(t.Forward(), {0, 1, 0});
    ExpectNear(t.Up(), {0, 0, -1});

    a.usePathNormals = true;
    // The object now faces against its direction of travel, while its position still advances
    // along the path.
    a.isLookingForward = false;
    a.progressIsPercentage = false;
    a.UpdateAnimation(1);  // one unit along
    ExpectNear(t.Position(), {1, 0, 0});
    ExpectNear(t.Forward(), {-1, 0, 0});

    a.controlRotation = false;
    const Quaternion before = t.Rotation();
    // Seven units are the first leg plus 3 up the second. The second leg has another direction, so
    // an unchanged rotation shows that only the position was driven.
    a.UpdateAnimation(7);
    ExpectNear(t.Position(), {4, 3, 0});
    EXPECT_EQ(t.Rotation(), before);

    a.curvedPath.reset();
    EXPECT_THROW(a.UpdateAnimation(0), std::invalid_argument);
}

// The sprites share one texture but are separate objects, so tests can tell them apart by address.
std::vector<std::shared_ptr<Sprite>> Pictures(int n) {
    auto tex = Texture::Create(4, 4);
    std::vector<std::shared_ptr<Sprite>> out;
    for (int i = 0; i < n; ++i) out.push_back(Sprite::Create(tex));
    return out;
}

TEST(SpriteRoundMethodTest, RoundsByMethod) {
    struct Case {
        float value;
        int round, floor, ciel;
    };
    // Round sends halves to the even neighbour: 2.5 and 0.5 go down to 2 and 0, while 1.5 goes up
    // to 2.
    for (Case c : {Case{2.5f, 2, 2, 3}, Case{0.5f, 0, 0, 1}, Case{1.5f, 2, 1, 2}, Case{1.2f, 1, 1, 2}}) {
        EXPECT_EQ(RoundToIndex(c.value, SpriteRoundMethod::Round), c.round) << c.value;
        EXPECT_EQ(RoundToIndex(c.value, SpriteRoundMethod::Floor), c.floor) << c.value;
        EXPECT_EQ(RoundToIndex(c.value, SpriteRoundMethod::Ciel), c.ciel) << c.value;
    }
}

TEST_F(AnimatorTest, SpriteAnimatorsReportPictures) {
    const auto pics = Pictures(4);
    auto& s = Add<SpriteAnimator>();
    s.spriteSequence = pics;
    s.roundMethod = SpriteAnimator::RoundMethod::Floor;
    // Plain pointers are enough for comparing, since pics keeps the sprites alive until the test
    // ends.
    std::vector<Sprite*> seen;
    s.updateSprite.AddListener([&](std::shared_ptr<Sprite> p) { seen.push_back(p.get()); });
    Step();
    ASSERT_EQ(seen.size(), 1u);  // first frame
    EXPECT_EQ(seen.back(), pics[0].get());
    struct Case {
        float fraction;
        int index;
    };
    // The fraction is multiplied by the picture count and rounded down: 0.3 * 4 = 1.2 gives 1, and
    // 0.99 * 4 = 3.96 gives 3. A fraction of 1 would give 4, one past the end, so the index is
    // held within 0 to 3.
    for (Case c : {Case{0.3f, 1}, Case{0.5f, 2}, Case{0.99f, 3}, Case{1, 3}, Case{-0.5f, 0}}) {
        s.SetProgress(c.fraction);
        EXPECT_EQ(seen.back(), pics[static_cast<std::size_t>(c.index)].get()) << c.fraction;
    }
    s.progressIsPercentage = false;
    s.SetProgress(2);
    EXPECT_EQ(seen.back(), pics[2].get());
    // Given as an index, the progress is not limited: with four pictures, 4 is out of range and
    // throws.
    EXPECT_THROW(s.SetProgress(4), std::out_of_range);

    auto& p = Add<SpriteProceduralAnimator>();
    p.spriteSequence = pics;
    // This animator reads its progress as an index, not as a fraction.
    p.startProgress = 2.5f;  // halves to even: 2
    Sprite* last = nullptr;
    p.updateSprite.AddListener([&](std::shared_ptr<Sprite> pic) { last = pic.get(); });
    Step();
    EXPECT_EQ(last, pics[2].get());
    // 3.4 rounds to 3, the last picture; an index below zero is refused, not held at the first
    // picture.
    p.SetProgress(3.4f);
    EXPECT_EQ(last, pics[3].get());
    EXPECT_THROW(p.SetProgress(-1), std::out_of_range);
}

}  // namespace
