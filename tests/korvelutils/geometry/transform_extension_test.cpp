/*
 * Checks the child index lookup and the distance between transforms on small hierarchies of game
 * objects, which each test builds for itself on top of the shared scene fixture.
 */
#include "korvelutils/geometry/transform_extension.hpp"

#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "support/scene_fixture.hpp"

namespace {

using namespace KorvelUtils;

class TransformExtensionTest : public SceneFixture {};

TEST_F(TransformExtensionTest, ChildIndexCountsDirectChildrenOnly) {
    Transform& root = GameObject::Create("root").GetTransform();
    Transform& first = GameObject::Create("first", &root).GetTransform();
    Transform& second = GameObject::Create("second", &root).GetTransform();
    Transform& grandchild = GameObject::Create("grandchild", &first).GetTransform();
    Transform& unrelated = GameObject::Create("unrelated").GetTransform();

    EXPECT_EQ(TransformExtension::GetChildIndex(root, first), 0);
    EXPECT_EQ(TransformExtension::GetChildIndex(root, second), 1);
    // Anything that is not a direct child gives -1, including a deeper descendant, an unrelated
    // object and the parent itself.
    EXPECT_EQ(TransformExtension::GetChildIndex(root, grandchild), -1);
    EXPECT_EQ(TransformExtension::GetChildIndex(root, unrelated), -1);
    EXPECT_EQ(TransformExtension::GetChildIndex(root, root), -1);
    // The index follows the current sibling order, not the order of creation.
    second.SetSiblingIndex(0);
    EXPECT_EQ(TransformExtension::GetChildIndex(root, second), 0);
}

TEST_F(TransformExtensionTest, DistanceUsesWorldPositions) {
    Transform& parent = GameObject::Create("parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    Transform& child = GameObject::Create("child", &parent).GetTransform();
    // The child's world position becomes (10,4,0), which is 3 and 4 away from (13,0,0), hence a
    // distance of 5. Using its local position would give about 13.6.
    child.SetLocalPosition({0, 4, 0});
    Transform& other = GameObject::Create("other").GetTransform();
    other.SetPosition({13, 0, 0});
    EXPECT_FLOAT_EQ(TransformExtension::DistanceTo(child, other), 5.0f);
    EXPECT_FLOAT_EQ(TransformExtension::DistanceTo(other, child), 5.0f);
    EXPECT_FLOAT_EQ(TransformExtension::DistanceTo(child, child), 0.0f);
}

}  // namespace
