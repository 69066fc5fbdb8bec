// Transform and renderer setters, and the arc and path line renderers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "korvelutils/motion/arc_renderer.hpp"
#include "korvelutils/motion/path_renderer.hpp"
#include "korvelutils/motion/renderer_setter.hpp"
#include "korvelutils/motion/transform_setter.hpp"
#include "motion_expect.hpp"
#include "support/scene_fixture.hpp"

using namespace KorvelUtils;

namespace {

// Drives setter and line components through their public calls and reads the result back from the
// transform, material or line they control. The transform and renderer setters act within the
// call. The arc and path renderers need a target line and redraw it when a frame runs, although
// the path can also be redrawn by calling UpdateLine. Frames come from the scene fixture, and a
// Step is also what lets a destroyed component finish its cleanup.
class SetterTest : public SceneFixture {};

TEST_F(SetterTest, TransformSetterSetsAndAddsSingleAxes) {
    // The parent's offset of 10 along x keeps world and local positions apart, so a setter working
    // in the wrong space would give a different x.
    auto& parent = GameObject::Create("Parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    auto& obj = GameObject::Create("Moved", &parent);
    auto& s = obj.AddComponent<TransformSetter>();
    Transform& t = obj.GetTransform();

    s.SetPositionY(3);
    ExpectNear(t.Position(), {10, 3, 0});
    // Local x = 1 under a parent at x = 10 is world x = 11; y keeps the 3 set before.
    s.SetLocalPositionX(1);
    ExpectNear(t.Position(), {11, 3, 0});
    s.AddPositionX(2);
    s.AddPositionX(-2);
    ExpectNear(t.Position(), {11, 3, 0});
    s.AddLocalPositionZ(4);
    ExpectNear(t.LocalPosition(), {1, 3, 4});
    s.SetLocalScaleY(2);
    s.AddLocalScaleY(0.5f);
    s.AddLocalScaleX(1);
    // The scale starts at 1 on each axis: x becomes 1 + 1 = 2, y is set to 2 and then raised by
    // 0.5, z is left alone.
    EXPECT_EQ(t.LocalScale(), (Vector3{2, 2.5f, 1}));
    // The parent has no offset along z, so world z = -1 is local z = -1 as well.
    s.SetPositionZ(-1);
    s.SetLocalPositionY(0);
    ExpectNear(t.LocalPosition(), {1, 0, -1});

    t.SetRotation(Quaternion::AngleAxis(30, Vector3::right()));
    s.SetRotationZ(90);  // keeps the 30-degree turn about x
    ExpectNear(t.EulerAngles(), {30, 0, 90}, 1e-3f);
    // Each rotation setter replaces one Euler angle and keeps the other two, so the 90 degrees
    // about z last until z itself is cleared. The tolerance is wider because the angles are read
    // back from a quaternion.
    s.SetLocalRotationX(0);
    ExpectNear(t.LocalEulerAngles(), {0, 0, 90}, 1e-3f);
    s.SetLocalRotationY(45);
    ExpectNear(t.LocalEulerAngles(), {0, 45, 90}, 1e-3f);
    s.SetRotationY(0);
    ExpectNear(t.EulerAngles(), {0, 0, 90}, 1e-3f);
    s.SetRotationX(0);
    s.SetLocalRotationZ(0);
    EXPECT_NEAR(Quaternion::Angle(t.Rotation(), Quaternion::identity()), 0, 1e-3f);
}

TEST_F(SetterTest, AddedTurnsAreAboutTheObjectsAxes) {
    auto& obj = GameObject::Create("Turned");
    auto& s = obj.AddComponent<TransformSetter>();
    Transform& t = obj.GetTransform();
    t.SetRotation(Quaternion::AngleAxis(90, Vector3::up()));  // forward now along +x
    s.AddRotationZ(90);                                       // about its own forward
    // Turning about the object's own forward leaves forward at +x and carries up from +y to +z. A
    // turn about world z would have moved forward instead.
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Up(), {0, 0, 1});
    // Each turn is undone before the next, and the final -90 about up cancels the starting pose,
    // so the identity at the end shows that nothing was left over.
    s.AddRotationZ(-90);
    s.AddRotationX(90);  // about its own right (world -z): forward tips down
    ExpectNear(t.Forward(), {0, -1, 0});
    s.AddRotationX(-90);
    s.AddRotationY(-90);
    EXPECT_NEAR(Quaternion::Angle(t.Rotation(), Quaternion::identity()), 0, 1e-3f);

    // Local turns multiply by a turn about the current world axis.
    t.SetRotation(Quaternion::AngleAxis(90, Vector3::up()));
    const Quaternion before = t.LocalRotation();
    s.AddLocalRotationY(30);
    EXPECT_NEAR(Quaternion::Angle(t.LocalRotation(), before * Quaternion::AngleAxis(30, Vector3::up())), 0,
                1e-3f);
    // The axis is read before the call because the turn itself may change it; the expected product
    // needs the axis as it stood when the call began.
    const Vector3 right = t.Right();
    const Quaternion now = t.LocalRotation();
    s.AddLocalRotationX(20);
    EXPECT_NEAR(Quaternion::Angle(t.LocalRotation(), now * Quaternion::AngleAxis(20, right)), 0, 1e-3f);
    const Vector3 forward = t.Forward();
    const Quaternion later = t.LocalRotation();
    s.AddLocalRotationZ(10);
    EXPECT_NEAR(Quaternion::Angle(t.LocalRotation(), later * Quaternion::AngleAxis(10, forward)), 0, 1e-3f);
}

TEST_F(SetterTest, RendererSetterChangesOnlyItsRenderer) {
    auto shared = Material::Create(Color::white());
    auto& a = GameObject::Create("A");
    auto& ra = a.AddComponent<SpriteRenderer>();
    ra.SetSharedMaterial(shared);
    auto& rb = GameObject::Create("B").AddComponent<SpriteRenderer>();
    rb.SetSharedMaterial(shared);
    auto& s = a.AddComponent<RendererSetter>();

    // Both renderers share one material. Setting the colour must give A a material of its own,
    // which is why B and the shared material stay white below.
    s.SetColor(Color::red());
    EXPECT_EQ(&s.Target(), &ra);  // found on its own object
    EXPECT_EQ(ra.GetSharedMaterial()->GetColor(), Color::red());
    EXPECT_EQ(rb.GetSharedMaterial()->GetColor(), Color::white());
    EXPECT_EQ(shared->GetColor(), Color::white());
    s.SetMainTextureOffset({0.5f, 0});
    s.SetMainTextureScale({2, 2});
    auto tex = Texture::Create(2, 2);
    s.SetMainTexture(tex);
    EXPECT_EQ(s.Material()->GetMainTextureOffset(), (Vector2{0.5f, 0}));
    EXPECT_EQ(s.Material()->GetMainTextureScale(), (Vector2{2, 2}));
    EXPECT_EQ(s.Material()->GetMainTexture(), tex);

    // A material the renderer receives later is taken up only when asked.
    const auto held = s.Material();
    // The setter keeps the material it already holds when the renderer is given another. On the
    // explicit check it destroys the held one and adopts the replacement, so `held` is kept here
    // to ask about its fate.
    auto replacement = Material::Create(Color::blue());
    ra.SetMaterial(replacement);
    EXPECT_EQ(s.Material(), held);
    s.CheckForNewTargetMaterial();
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_EQ(s.Material(), replacement);
    s.CheckForNewTargetMaterial();  // the same material: kept
    EXPECT_FALSE(replacement->IsDestroyed());

    // Destruction is completed by running a frame, so the material is checked only after the Step.
    Destroy(&s);
    Step();
    EXPECT_TRUE(replacement->IsDestroyed());  // the setter owned it
}

TEST_F(SetterTest, RendererSetterWithoutRendererFailsOnUse) {
    auto& s = GameObject::Create("Bare").AddComponent<RendererSetter>();
    // Adding the component without a renderer is allowed; the error comes at the first use. The
    // setter recovers once SetTarget names a renderer, which may sit on another object and need
    // not be a sprite.
    EXPECT_THROW(s.SetColor(Color::red()), MissingReferenceError);
    auto& r = GameObject::Create("Other").AddComponent<LineRenderer>();
    s.SetTarget(&r);
    s.SetColor(Color::green());
    EXPECT_EQ(r.GetSharedMaterial()->GetColor(), Color::green());
}

TEST_F(SetterTest, ArcRendererDrawsTheArcEachFrame) {
    auto& obj = GameObject::Create("Ring");
    auto& line = obj.AddComponent<LineRenderer>();
    auto& arc = obj.AddComponent<ArcRenderer>();
    Step();
    EXPECT_EQ(line.positionCount(), 0);  // no target: nothing drawn
    arc.renderTarget = &line;
    Step();
    // Six segments need seven points, here 10 degrees apart on a circle of radius 1, from 0 to 60
    // degrees.
    ASSERT_EQ(line.positionCount(), 7);
    for (int i = 0; i <= 6; ++i) {
        const float a = static_cast<float>(i) * 10.0f * Mathf::Deg2Rad;
        ExpectNear(line.GetPosition(i), {std::cos(a), std::sin(a), 0});
    }
    EXPECT_EQ(line.GetPosition(0), (Vector3{1, 0, 0}));

    // A finish below the start runs the arc backwards: two segments over -180 degrees give points
    // at 90, 0 and -90 degrees.
    arc.radius = 2, arc.segmentCount = 2, arc.angleStart = 90, arc.angleFinish = -90;  // clockwise half
    Step();
    ASSERT_EQ(line.positionCount(), 3);
    ExpectNear(line.GetPosition(0), {0, 2, 0});
    ExpectNear(line.GetPosition(1), {2, 0, 0});
    ExpectNear(line.GetPosition(2), {0, -2, 0});

    arc.segmentCount = 0;  // one point at the start, not a NaN
    ASSERT_EQ(arc.Discretize().size(), 1u);
    ExpectNear(arc.Discretize()[0], {0, 2, 0});
    // The point count is segmentCount + 1, which is negative here, so the result must be empty and
    // not a huge allocation.
    arc.segmentCount = -3;
    EXPECT_TRUE(arc.Discretize().empty());
}

TEST_F(SetterTest, PathRendererDrawsAStretchOfVertices) {
    auto& holder = GameObject::Create("PathSpace");
    // The offset of 100 along y tells world points from local ones in the checks below.
    holder.GetTransform().SetPosition({0, 100, 0});
    auto path = std::make_shared<VertexPath>();
    for (int i = 0; i < 100; ++i) path->localPoints.push_back({static_cast<float>(i), 0, 0});
    path->space = &holder.GetTransform();
    auto& obj = GameObject::Create("Trail");
    auto& line = obj.AddComponent<LineRenderer>();
    auto& r = obj.AddComponent<PathRenderer>();
    r.renderTarget = &line;
    Step();
    EXPECT_EQ(line.positionCount(), 0);  // no path yet
    r.curvedPath = path;

    struct Case {
        float start, size;
        // UpdateLine cuts the size to what remains after the start and writes it back to
        // sizePercentage; this is the value expected there.
        float storedSize;
        int first, count;
    };
    // Start and size are shares of 100 vertices. Start 0.5 leaves room for 0.5, so 50 points. For
    // 0.8 the rest, 1 - 0.8f, lies just under 0.2 and times 100 truncates to 19, not 20. A start
    // of -1 begins at vertex 0, and a start of 2 leaves nothing to draw.
    for (Case c : {Case{0.5f, 0.7f, 0.5f, 50, 50}, Case{0.8f, 1, 1 - 0.8f, 80, 19},
                   Case{-1, 0.1f, 0.1f, 0, 10}, Case{2, 1, 0, 100, 0}}) {
        r.startPercentage = c.start, r.sizePercentage = c.size;
        r.UpdateLine();
        EXPECT_EQ(r.sizePercentage, c.storedSize) << c.start;
        ASSERT_EQ(line.positionCount(), c.count) << c.start;
        if (c.count == 0) continue;
        EXPECT_EQ(line.GetPosition(0), (Vector3{static_cast<float>(c.first), 100, 0}));  // world points
        EXPECT_EQ(line.GetPosition(c.count - 1).x, static_cast<float>(c.first + c.count - 1));
    }
    // A line in local space gets the path's own points, so y is 0 and not 100. Start 0.1 and size
    // 0.05 select 5 vertices from number 10 on.
    line.useWorldSpace = false;
    r.startPercentage = 0.1f, r.sizePercentage = 0.05f;
    Step();
    ASSERT_EQ(line.positionCount(), 5);
    EXPECT_EQ(line.GetPosition(0), (Vector3{10, 0, 0}));  // local points
}

}  // namespace
