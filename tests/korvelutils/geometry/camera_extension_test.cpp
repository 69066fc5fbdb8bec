/*
 * Checks that an orthographic camera's view is reported as a height, width, size and rectangle
 * centred on the origin, derived from its orthographic size and aspect.
 */
#include "korvelutils/geometry/camera_extension.hpp"

#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "support/scene_fixture.hpp"

namespace {

using namespace KorvelUtils;

class CameraExtensionTest : public SceneFixture {};

TEST_F(CameraExtensionTest, OrthographicViewAsRectangle) {
    GameObject& go = GameObject::Create("camera");
    go.GetTransform().SetPosition({30, -7, -10});  // the camera's position does not move the rectangle
    Camera& cam = go.AddComponent<Camera>();
    cam.SetOrthographicSize(5);
    cam.SetAspect(2);
    // The orthographic size is half the height, so 5 gives 10, and the aspect of 2 widens that to
    // 20.
    EXPECT_FLOAT_EQ(CameraExtension::OrthographicHeight(cam), 10);
    EXPECT_FLOAT_EQ(CameraExtension::OrthographicWidth(cam), 20);
    EXPECT_EQ(CameraExtension::OrthographicSize(cam), (Vector2{20, 10}));
    // The rectangle starts at minus half its size, (-10, -5).
    EXPECT_EQ(CameraExtension::OrthographicRect(cam), (Rect{-10, -5, 20, 10}));
    EXPECT_EQ(CameraExtension::OrthographicRect(cam).center(), (Vector2{0, 0}));
}

}  // namespace
