// The game's part of the drawing surface on every shape, and what canvases and cameras make of it:
// a canvas fits its whole reference rectangle, a camera keeps its minimum width in view.
#include <gtest/gtest.h>

#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "support/scene_fixture.hpp"

namespace {

struct Shape {
    int surfaceW, surfaceH;
    int w, h, offsetX, offsetY;  // the game's part
    float canvasScale;           // for a 1280 x 720 reference
    float halfHeight;            // a camera of size 5 that keeps a half width of 5 x 16 / 9
};

class ScreenShapeTest : public SceneFixture {
  protected:
    ~ScreenShapeTest() override { Screen::SetSize(1280, 720); }
};

TEST_F(ScreenShapeTest, LetterboxCanvasScaleAndCameraHeightForEachShape) {
    const Shape shapes[] = {
        {1280, 720, 1280, 720, 0, 0, 1.0f, 5.0f},            // 16:9
        {1024, 768, 1024, 768, 0, 0, 0.8f, 6.6666665f},      // 4:3, the narrowest laid out
        {1680, 720, 1680, 720, 0, 0, 1.0f, 5.0f},            // 21:9, the widest
        {720, 1560, 720, 540, 0, 510, 0.5625f, 6.6666665f},  // upright: 4:3 in the middle
        {800, 800, 800, 600, 0, 100, 0.625f, 6.6666665f},    // square
        {3200, 720, 1680, 720, 760, 0, 1.0f, 5.0f},          // wider than 21:9: bars at the sides
    };
    GameObject& go = GameObject::Create("UI");
    Canvas& canvas = go.AddComponent<Canvas>();
    Camera& cam = GameObject::Create("Camera").AddComponent<Camera>();
    cam.orthographicSize = 5;
    cam.minimumHalfWidth = 5 * 16.0f / 9.0f;
    for (const Shape& s : shapes) {
        Screen::SetSurfaceSize(s.surfaceW, s.surfaceH);
        const std::string at = std::to_string(s.surfaceW) + " x " + std::to_string(s.surfaceH);
        EXPECT_EQ(Screen::width(), s.w) << at;
        EXPECT_EQ(Screen::height(), s.h) << at;
        EXPECT_EQ(Screen::offsetX(), s.offsetX) << at;
        EXPECT_EQ(Screen::offsetY(), s.offsetY) << at;
        EXPECT_NEAR(canvas.ScaleFactor(), s.canvasScale, 1e-5f) << at;
        EXPECT_NEAR(cam.OrthographicSize(), s.halfHeight, 1e-4f) << at;
        EXPECT_GE(cam.HalfExtentsAt(0).x, cam.minimumHalfWidth - 1e-4f) << at;
    }
    // Tests and tools may still take a surface whole, whatever its shape.
    Screen::SetSize(500, 800);
    EXPECT_EQ(Screen::height(), 800);
    EXPECT_EQ(Screen::offsetY(), 0);
}

}  // namespace
