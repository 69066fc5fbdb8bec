/*
 * Exercises helpers for scene objects, animation keys and line renderers. The scene tests build
 * small hierarchies with GameObject::Create, attach components, and compare the returned pointers
 * with the addresses of the objects made, so identity and order are both checked. The same queries
 * are repeated through objects, transforms and components, held as raw pointers or as Ref. The key
 * tests work on plain values and need no scene.
 */
#include "korvelutils/collections/game_object_extension.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "korvelutils/collections/component_extension.hpp"
#include "support/scene_fixture.hpp"

using namespace KorvelUtils;
using namespace KorvelUtils::GameObjectExtension;

namespace {
// An empty component that is present only where a test adds it, which makes objects without one
// easy to set up.
struct Marker : Component {};
}  // namespace

// Names the suite for tests that create scene objects; the CurveKeys tests use plain TEST because
// they only handle Keyframe values.
class GameObjectExtensionTest : public SceneFixture {};

TEST_F(GameObjectExtensionTest, ChildrenFamiliesAreDepthFirst) {
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("A", &root.GetTransform());
    GameObject& a1 = GameObject::Create("A1", &a.GetTransform());
    GameObject& b = GameObject::Create("B", &root.GetTransform());
    // A1 comes before its parent's sibling B because each branch is finished before the next
    // begins. The object asked about is not part of its own result.
    EXPECT_EQ(GetChildrenFamilies(root), (std::vector<GameObject*>{&a, &a1, &b}));
    EXPECT_EQ(GetChildrenFamilies(root.GetTransform()),
              (std::vector<Transform*>{&a.GetTransform(), &a1.GetTransform(), &b.GetTransform()}));
    EXPECT_TRUE(GetChildrenFamilies(a1).empty());

    Marker& rootMarker = root.AddComponent<Marker>();
    Marker& a1Marker = a1.AddComponent<Marker>();
    Marker& bMarker = b.AddComponent<Marker>();
    // A carries no Marker, yet the search still passes through it to reach A1. The starting marker
    // is left out, as the starting object was above.
    EXPECT_EQ(GetChildrenFamilies(rootMarker), (std::vector<Marker*>{&a1Marker, &bMarker}));
}

TEST_F(GameObjectExtensionTest, GetAllComponentsSkipsObjectsWithout) {
    GameObject& x = GameObject::Create("x");
    GameObject& y = GameObject::Create("y");
    GameObject& z = GameObject::Create("z");
    Marker& mx = x.AddComponent<Marker>();
    Marker& mz = z.AddComponent<Marker>();
    const std::vector<Marker*> expected{&mx, &mz};
    EXPECT_EQ(GetAllComponents<Marker>(std::vector<GameObject*>{&x, &y, &z}), expected);
    EXPECT_EQ(GetAllComponents<Marker>(
                  std::vector<Transform*>{&x.GetTransform(), &y.GetTransform(), &z.GetTransform()}),
              expected);
    // The source can also be a list of components: each marker leads to the Transform on its own
    // object.
    EXPECT_EQ(GetAllComponents<Transform>(std::vector<Ref<Marker>>{mx, mz}),
              (std::vector<Transform*>{&x.GetTransform(), &z.GetTransform()}));
    // A null entry is an error, whereas an object that merely lacks the component is skipped.
    EXPECT_THROW((void)GetAllComponents<Marker>(std::vector<GameObject*>{&x, nullptr}),
                 std::invalid_argument);
}

TEST_F(GameObjectExtensionTest, SetAllActive) {
    GameObject& x = GameObject::Create("x");
    GameObject& y = GameObject::Create("y");
    SetAllActive(std::vector<GameObject*>{&x, &y}, false);
    EXPECT_FALSE(x.ActiveSelf());
    EXPECT_FALSE(y.ActiveSelf());
    SetAllActive(std::vector<Ref<GameObject>>{x}, true);
    EXPECT_TRUE(x.ActiveSelf());
    // An empty Ref is rejected in the same way as a null pointer in the component query.
    EXPECT_THROW(SetAllActive(std::vector<Ref<GameObject>>{Ref<GameObject>{}}, true), std::invalid_argument);
}

TEST_F(GameObjectExtensionTest, ComponentDistance) {
    GameObject& parent = GameObject::Create("p");
    parent.GetTransform().SetPosition({1, 0, 0});
    GameObject& child = GameObject::Create("c", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 3, 4});  // world (1, 3, 4)
    GameObject& other = GameObject::Create("o");
    other.GetTransform().SetPosition({1, 0, 0});
    // In world space the offset is (0, 3, 4), whose length is 5. Local positions would give (-1,
    // 3, 4) and a different length, so the parent's offset has to be taken into account.
    EXPECT_FLOAT_EQ(
        ComponentExtension::DistanceTo(child.AddComponent<Marker>(), other.AddComponent<Marker>()), 5.0f);
}

TEST(CurveKeys, EditingKeys) {
    Keyframe k{1, 1, 2, 4};
    k.inWeight = 0.5f;
    k.weighted = true;
    // Time is multiplied by 2 and value by 3, so slopes grow by 3 / 2: the tangents 2 and 4 become
    // 3 and 6.
    Keyframe s = ScaledBy(k, {2, 3});
    EXPECT_EQ(s, (Keyframe{2, 3, 3, 6}));  // default weights, not the original's
    EXPECT_EQ(WithValue(k, 7.0f).value, 7.0f);
    EXPECT_EQ(WithValue(k, [](float v) { return v * 10; }).value, 10.0f);
    Keyframe t = WithTime(k, [](float v) { return v - 1; });
    EXPECT_EQ(t.time, 0.0f);
    EXPECT_EQ(t.inWeight, 0.5f);  // WithTime keeps everything else
    EXPECT_EQ(WithTime(k, 3.0f).time, 3.0f);
}

TEST(CurveKeys, InvertingACurve) {
    const std::vector<Keyframe> keys{{0, 0, 1, 2}, {1, 2, 3, 4}};
    // Each time t becomes 1 - t, the tangents change sign, and the list is reversed so that times
    // still rise. The key at time 1 with value 2 therefore comes first, at time 0.
    const std::vector<Keyframe> expected{{0, 2, -3, -4}, {1, 0, -1, -2}};
    EXPECT_EQ(InvertedCurve(keys), expected);
    std::vector<Keyframe> inPlace = keys;
    InvertCurve(inPlace);
    EXPECT_EQ(inPlace, expected);
    // The mirror is fixed at the range 0 to 1 and not at the span of the keys, so a lone key at
    // 0.25 moves to 0.75.
    EXPECT_EQ(InvertedCurve({{0.25f, 5}}), (std::vector<Keyframe>{{0.75f, 5}}));
}

TEST_F(GameObjectExtensionTest, LineRenderers) {
    LineRenderer& line = GameObject::Create("line").AddComponent<LineRenderer>();
    // With no positions, or just one, there is no segment to measure, so the length is zero.
    EXPECT_FLOAT_EQ(GetLength(line), 0.0f);
    AddPosition(line, {0, 0, 0});
    EXPECT_FLOAT_EQ(GetLength(line), 0.0f);
    AddPosition(line, {3, 4, 0});
    AddPosition(line, {3, 4, 2});
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(GetPositionList(line), (std::vector<Vector3>{{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}));
    // The segments measure 5, from the offset (3, 4, 0), and 2 along z. A closing segment back to
    // the origin would add to this sum.
    EXPECT_FLOAT_EQ(GetLength(line), 7.0f);
    line.loop = true;  // the length is of the open polyline all the same
    EXPECT_FLOAT_EQ(GetLength(line), 7.0f);
}
