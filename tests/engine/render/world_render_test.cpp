// World drawing through the main camera: sprite placement, pivot, flips, turns, drawing order,
// the renderer registry, lines, meshes and particles, read back from the offscreen frame.
#include <gtest/gtest.h>

#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "render_fixture.hpp"

namespace {

// Builds small scenes, draws a frame and compares single pixels with colours worked out by hand.
// Under the fixture's camera at its starting place, one world unit spans ten pixels and the world
// origin falls on pixel (100, 50) with y pointing up, so the point (x, y) is read at (100 + 10x,
// 50 + 10y). The helpers create the objects, Step or DrawFrame renders them, and a changed setting
// shows in Pixel after the next drawn frame. The two plain TEST cases check line points and mesh
// lists directly, without a frame.
class WorldRenderTest : public RenderFixture {
  protected:
    SpriteRenderer& AddSprite(Vector3 at, Color c, const char* name = "Sprite") {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition(at);
        return go.AddComponent<SpriteRenderer>(SolidSprite(c));
    }
    // A 2 x 1 sprite: red on its left half, green on its right half.
    static std::shared_ptr<Sprite> HalfAndHalf(Vector2 pivot = {0.5f, 0.5f}) {
        // The last argument is pixels per unit: 20 x 10 pixels at 10 per unit give the 2 x 1 size.
        return Sprite::Create(RedGreen(), Rect{0, 0, 20, 10}, pivot, 10.0f);
    }
    // The lifetime is fixed at one second, so a particle's age in seconds is also the fraction of
    // its life that has passed.
    ParticleSystem& Particles(float speed, float size, Color color) {
        auto& ps = GameObject::Create("Particles").AddComponent<ParticleSystem>();
        ps.startSpeed = speed;
        ps.startSize = size;
        ps.startLifetime = 1;
        ps.startColor = color;
        return ps;
    }
};

TEST_F(WorldRenderTest, ClearsWithTheCameraBackground) {
    Step();
    EXPECT_TRUE(Near(Pixel(0, 0), kBackground));
    EXPECT_TRUE(Near(Pixel(199, 99), kBackground));
}

TEST_F(WorldRenderTest, SpriteLandsWhereTheCameraSeesIt) {
    AddSprite({3, 2, 0}, Color::red());  // covers pixels 125..134 x 65..74
    Step();
    EXPECT_TRUE(Near(Pixel(126, 66), Color::red()));
    EXPECT_TRUE(Near(Pixel(133, 73), Color::red()));
    // Two pixels left of the sprite's first column, 125; the next check is two above its top row,
    // 74. The samples inside stay a pixel off the edges.
    EXPECT_TRUE(Near(Pixel(123, 70), kBackground));
    EXPECT_TRUE(Near(Pixel(130, 76), kBackground));
    // Only x and y move to the sprite; z stays at -10, so the camera still stands in front of the
    // plane z = 0.
    camera->GetTransform().SetPosition({3, 2, -10});  // the camera follows: the sprite is centred
    Step();
    EXPECT_TRUE(Near(Pixel(100, 50), Color::red()));
}

TEST_F(WorldRenderTest, PivotScaleAndTint) {
    GameObject& go = GameObject::Create("Wide");
    go.GetTransform().SetLocalScale({2, 1, 1});
    auto& r = go.AddComponent<SpriteRenderer>(HalfAndHalf({0, 0}));  // pivot at the lower-left corner
    // Half alpha over the blue background mixes to 0.5 * red + 0.5 * blue = (0.5, 0, 0.5).
    r.color = {1, 1, 1, 0.5f};
    Step();
    // 4 x 1 units from (0, 0): pixels 100..139 x 50..59, red then green, half covering the blue.
    EXPECT_TRUE(Near(Pixel(105, 55), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(Pixel(135, 55), {0, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Near(Pixel(98, 55), kBackground));
    // A centred pivot would put the rows at 45..54 and cover this pixel, so the check tells the
    // two pivots apart.
    EXPECT_TRUE(Near(Pixel(105, 48), kBackground));
}

TEST_F(WorldRenderTest, NegativeScaleAndFlipMirrorThePicture) {
    struct Case {
        float scaleX;
        bool flipX;
        Color left;
    };
    // A negative x scale and flipX each mirror once, so together they cancel and red is on the
    // left again.
    const Case cases[] = {{1, false, Color::red()},
                          {-1, false, Color::green()},
                          {1, true, Color::green()},
                          {-1, true, Color::red()}};
    GameObject& go = GameObject::Create("Walker");
    auto& r = go.AddComponent<SpriteRenderer>(HalfAndHalf());
    for (const Case& c : cases) {
        go.GetTransform().SetLocalScale({c.scaleX, 1, 1});
        r.flipX = c.flipX;
        Step();
        // The sprite spans columns 90..109 in all four cases because its pivot is the centre;
        // column 95 is the middle of the left half.
        EXPECT_TRUE(Near(Pixel(95, 50), c.left)) << "scale " << c.scaleX << " flip " << c.flipX;
    }
}

TEST_F(WorldRenderTest, QuarterTurnCounterClockwise) {
    GameObject& go = GameObject::Create("Turned");
    go.GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
    go.AddComponent<SpriteRenderer>(HalfAndHalf());
    Step();
    // Turned a quarter counter-clockwise, the red left half now points down.
    EXPECT_TRUE(Near(Pixel(100, 45), Color::red()));
    EXPECT_TRUE(Near(Pixel(100, 55), Color::green()));
    // Unturned, the sprite would cover columns 90..109 here; turned, it covers only 95..104, so
    // the background must show.
    EXPECT_TRUE(Near(Pixel(90, 50), kBackground));
}

// The steps build on each other: each change is made on top of the earlier ones, so their order
// matters.
TEST_F(WorldRenderTest, DrawOrderIsSortingOrderThenFartherZThenCreation) {
    auto& first = AddSprite({0, 0, 0}, Color::red());
    auto& second = AddSprite({0, 0, 0}, Color::green());
    Step();
    EXPECT_TRUE(Near(Pixel(100, 50), Color::green())) << "same order and z: the later one is on top";
    // The camera looks from negative z towards positive z, so z = 1 is farther away than z = 0.
    second.GetTransform().SetPosition({0, 0, 1});
    Step();
    EXPECT_TRUE(Near(Pixel(100, 50), Color::red())) << "the nearer one is on top";
    second.sortingOrder = 1;
    Step();
    EXPECT_TRUE(Near(Pixel(100, 50), Color::green())) << "a higher sorting order wins over z";
    // Both orders are now set and compared with each other: 2 beats 1.
    first.sortingOrder = 2;
    Step();
    EXPECT_TRUE(Near(Pixel(100, 50), Color::red()));
}

TEST_F(WorldRenderTest, RegistryFollowsEnableDisableAndDestroy) {
    // Counts are compared with this starting size, so the test holds whatever renderers are
    // already listed.
    const std::size_t before = Renderer::All().size();
    auto& r = AddSprite({0, 0, 0}, Color::red());
    EXPECT_EQ(Renderer::All().size(), before + 1);
    r.SetEnabled(false);
    // Checked before a Step: the list changes within the SetEnabled call, and likewise for
    // SetActive below.
    EXPECT_EQ(Renderer::All().size(), before);
    Step();
    EXPECT_TRUE(Near(Pixel(100, 50), kBackground));
    r.SetEnabled(true);
    r.GetGameObject().SetActive(false);
    EXPECT_EQ(Renderer::All().size(), before);
    r.GetGameObject().SetActive(true);
    EXPECT_EQ(Renderer::All().size(), before + 1);
    Destroy(&r.GetGameObject());
    Step();  // still drawn in the frame of the call: it leaves at the end of the frame
    EXPECT_EQ(Renderer::All().size(), before);
    // A second frame is needed, since the picture of the previous one was drawn while the sprite
    // still existed.
    Step();
    EXPECT_TRUE(Near(Pixel(100, 50), kBackground));
}

TEST_F(WorldRenderTest, NoCameraDrawsNoWorld) {
    AddSprite({0, 0, 0}, Color::red());
    camera->SetEnabled(false);
    Step();
    // Black rather than the background colour: without an enabled camera nothing clears the frame
    // to that colour either.
    EXPECT_TRUE(Near(Pixel(100, 50), Color::black()));
}

TEST_F(WorldRenderTest, LineRendererDrawsItsPointsInWorldOrLocalSpace) {
    GameObject& go = GameObject::Create("Line");
    // The object sits at y = 3 while its points lie at y = 0, so the two spaces give different
    // rows: 50 for world, 50 + 3 * 10 = 80 for local.
    go.GetTransform().SetPosition({0, 3, 0});
    auto& line = go.AddComponent<LineRenderer>();
    line.SetWidth(0.5f);
    line.SetColor(Color::yellow());
    const Vector3 pts[] = {{-5, 0, 0}, {5, 0, 0}};
    line.SetPositions(pts);
    EXPECT_EQ(line.positionCount(), 2);
    Step();
    // useWorldSpace has not been touched yet, so this also pins world space as the default.
    EXPECT_TRUE(Near(Pixel(100, 50), Color::yellow()));
    EXPECT_TRUE(Near(Pixel(100, 80), kBackground));
    line.useWorldSpace = false;  // now 3 units up, with its object
    Step();
    EXPECT_TRUE(Near(Pixel(100, 50), kBackground));
    EXPECT_TRUE(Near(Pixel(100, 80), Color::yellow()));
}

TEST(LineRendererPointsTest, CountGetAndSet) {
    LineRenderer line;
    line.SetPositionCount(3);
    // Growing the count fills the new points with zero vectors.
    EXPECT_EQ(line.GetPositions(), (std::vector<Vector3>(3, Vector3::zero())));
    line.SetPosition(2, {1, 2, 3});
    EXPECT_EQ(line.GetPosition(2), (Vector3{1, 2, 3}));
    line.SetPositionCount(1);
    EXPECT_EQ(line.positionCount(), 1);
    // After shrinking to one point the only valid index is 0, and setting a point past the end
    // throws instead of growing the line.
    EXPECT_THROW(line.SetPosition(1, {}), std::out_of_range);
    EXPECT_THROW((void)line.GetPosition(-1), std::out_of_range);
    // A bad index is out_of_range, but a negative count is invalid_argument.
    EXPECT_THROW(line.SetPositionCount(-1), std::invalid_argument);
}

TEST_F(WorldRenderTest, MeshRendererFillsItsTrianglesWithTheMaterialColour) {
    auto mesh = Mesh::Create();
    // With the object at (-4, -1) this square covers pixels 60..79 x 40..59, and its diagonal runs
    // from lower left to upper right.
    const Vector3 quad[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    mesh->SetVertices(quad);
    const int lower[] = {0, 1, 2};
    const int upper[] = {0, 2, 3};
    // The submeshes must exist before triangles are given to index 1. Each holds one half of the
    // square, so a renderer that drew only the first would leave the upper-left half empty.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(lower, 0);
    mesh->SetTriangles(upper, 1);
    GameObject& go = GameObject::Create("Mesh");
    go.GetTransform().SetPosition({-4, -1, 0});
    auto& mr = go.AddComponent<MeshRenderer>(mesh);
    mr.GetMaterial()->SetColor(Color::green());
    Step();
    EXPECT_TRUE(Near(Pixel(75, 45), Color::green()));  // lower-right triangle
    EXPECT_TRUE(Near(Pixel(65, 55), Color::green()));  // upper-left triangle
    EXPECT_TRUE(Near(Pixel(85, 50), kBackground));
}

TEST_F(WorldRenderTest, ParticlesFlyFadeAndDie) {
    auto& ps = Particles(2, 1, Color::white());
    // Must be set before emitting: the first call adds 50 particles and the second only the 10
    // that still fit.
    ps.maxParticles = 60;
    ps.Emit(50);
    ps.Emit(50);
    EXPECT_EQ(ps.particleCount(), 60) << "emits past the maximum are dropped";
    Step();  // first frame: the tick runs too
    for (const auto& p : ps.Particles()) {
        EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-4f);
        EXPECT_EQ(p.velocity.z, 0.0f);
    }
    // The Step above already aged the particles by 1/60 s, so this brings them to 0.5 s, where
    // speed 2 has carried them 1 unit from the origin.
    ps.Simulate(0.5f - 1.0f / 60.0f);
    for (const auto& p : ps.Particles()) EXPECT_NEAR(p.position.magnitude(), 1.0f, 1e-3f);
    // Age 0.99 is still within the lifetime of 1; the next 0.02 takes it to 1.01 and all of them
    // die.
    ps.Simulate(0.49f);
    EXPECT_EQ(ps.particleCount(), 60);
    ps.Simulate(0.02f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(WorldRenderTest, ParticlesAreDrawnFadingOut) {
    auto& ps = Particles(0, 2, Color::red());
    ps.Emit(1);
    // Drawing without a Step leaves the particle's age at 0. Speed 0 keeps it at the centre, so
    // both readings hit the same particle.
    render->DrawFrame();
    const Color fresh = Pixel(100, 50);
    ps.Simulate(0.75f);
    render->DrawFrame();
    const Color old = Pixel(100, 50);
    EXPECT_GT(fresh.r, 0.9f);
    // At age 0.75 a quarter of the opacity is left: 0.25 of red over 0.75 of the blue background.
    EXPECT_NEAR(old.r, 0.25f, 0.05f);
    EXPECT_NEAR(old.b, 0.75f, 0.05f);
}

TEST(MeshTest, ListsAndSubmeshes) {
    Mesh m;
    const Vector3 v[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    m.SetVertices(v);
    m.SetNormals(std::vector<Vector3>(4, Vector3::back()));
    m.SetUV(std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    m.SetTangents(std::vector<Vector4>(4, Vector4{1, 0, 0, -1}));
    EXPECT_EQ(m.vertexCount(), 4);
    EXPECT_EQ(m.normals().size(), 4u);
    EXPECT_EQ(m.tangents()[3], (Vector4{1, 0, 0, -1}));
    // A new mesh starts with one submesh, so index 0 can be filled without calling
    // SetSubMeshCount.
    EXPECT_EQ(m.subMeshCount(), 1);
    m.SetSubMeshCount(2);
    const int a[] = {0, 1, 2};
    const int b[] = {2, 1, 3};
    m.SetTriangles(a, 0);
    m.SetTriangles(b, 1);
    EXPECT_EQ(m.GetTriangles(1), (std::vector<int>{2, 1, 3}));
    // triangles() joins the submesh lists in index order.
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
    // Four vertices allow indices 0..3, so 4 is rejected.
    const int bad[] = {0, 1, 4};
    EXPECT_THROW(m.SetTriangles(bad, 0), std::out_of_range);
    // Two indices do not make a whole triangle; the length must be a multiple of three.
    const int partial[] = {0, 1};
    EXPECT_THROW(m.SetTriangles(partial, 0), std::invalid_argument);
    EXPECT_THROW((void)m.GetTriangles(2), std::out_of_range);
    m.SetSubMeshCount(1);
    // Dropping submesh 1 drops its triangles. Submesh 0 still has its first list, which shows that
    // the two rejected calls above changed nothing.
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
    // Without a submesh index the list replaces that of submesh 0.
    m.SetTriangles(b);
    EXPECT_EQ(m.subMeshCount(), 1);
    EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{2, 1, 3}));
}

}  // namespace
