// Pointer relays: MouseEvents every frame, and Button3D's hover and press states and the
// brightness they show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/sphere_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "input_physics_fixture.hpp"
#include "korvelutils/geometry/color_extension.hpp"
#include "korvelutils/values/button_3d.hpp"
#include "korvelutils/values/mouse_events.hpp"

namespace KorvelUtils {
namespace {

using Names = std::vector<std::string>;

// Drives two pointer relays through the physics fixture and checks what they raise and show. The
// MouseEvents tests queue presses, moves and releases, run them with Step, and compare the exact
// order in which listeners appended to a log. The Button3D tests move a pointer on and off a
// sphere of radius 1 at the origin, then read the outcome from the materials as well as from the
// log. In both fixtures the listeners capture `this` and write straight into the fixture's
// members.
class MouseEventsTest : public InputPhysicsFixture {
  protected:
    MouseEventsTest() : mouse(GameObject::Create("Mouse").AddComponent<MouseEvents>()) {
        mouse.updatePosition.AddListener([this](Vector3 p) { positions.push_back(p); });
    }
    // buttonEvents must already be resized past `button`, because the entry is looked up here and
    // not created. The name `b` is captured by value, since the local is gone once this returns.
    void Listen(int button) {
        auto& e = mouse.buttonEvents[static_cast<std::size_t>(button)];
        const std::string b = std::to_string(button);
        e.onButtonDown.AddListener([this, b](Vector3) { log.push_back(b + "down"); });
        e.onButton.AddListener([this, b](Vector3) { log.push_back(b + "held"); });
        e.onButtonUp.AddListener([this, b](Vector3 p) { log.push_back(b + "up"), upAt = p; });
    }
    MouseEvents& mouse;
    std::vector<Vector3> positions;
    Names log;
    Vector3 upAt{};
};

TEST_F(MouseEventsTest, ReportsPositionAndButtonsEveryFrame) {
    mouse.buttonEvents.resize(3);
    for (int b = 0; b < 3; ++b) Listen(b);
    Input::QueuePress({10, 20}, 1);
    Step();
    Input::QueueMove({30, 40});
    Step();
    // Button 1's release is queued before button 0's press, yet the log ends 0down, 0held, 1up.
    // Events within a frame follow the button index, not the queue order, and the release frame
    // adds no further 1held.
    Input::QueueRelease({50, 60}, 1);
    Input::QueuePress({50, 60}, 0);
    Step();
    EXPECT_EQ(log, (Names{"1down", "1held", "1held", "0down", "0held", "1up"}));
    EXPECT_EQ(positions, (std::vector<Vector3>{{10, 20, 0}, {30, 40, 0}, {50, 60, 0}}));
    EXPECT_EQ(upAt, (Vector3{50, 60, 0}));
}

TEST_F(MouseEventsTest, ButtonsWithoutAnEntryRaiseNothing) {
    mouse.buttonEvents.resize(1);
    Listen(0);
    // Button 2 lies beyond the single entry at index 0, so its press and release are skipped while
    // button 0 in the same frames still reports.
    Input::QueuePress({1, 1}, 2);
    Input::QueuePress({1, 1}, 0);
    Step();
    Input::QueueRelease({1, 1}, 0);
    Input::QueueRelease({1, 1}, 2);
    Step();
    EXPECT_EQ(log, (Names{"0down", "0held", "0up"}));

    mouse.buttonEvents.clear();
    Input::QueuePress({1, 1}, 0);
    Step();
    EXPECT_EQ(positions.size(), 3u) << "the position is reported with no button entries at all";
}

class Button3DTest : public InputPhysicsFixture {
  protected:
    Button3DTest() {
        GameObject& go = GameObject::Create("Button");
        go.GetTransform().SetPosition({0, 0, 0});
        go.AddComponent<SphereCollider>().radius = 1;
        auto& r1 = go.AddComponent<MeshRenderer>();
        // Alpha starts at 0.5 to tell the two colours apart: the recorded one keeps 0.5, while the
        // shown one must have alpha 1.
        r1.GetMaterial()->SetColor({0.8f, 0.4f, 0.2f, 0.5f});
        GameObject& child = GameObject::Create("Face", &go.GetTransform());
        auto& r2 = child.AddComponent<MeshRenderer>();
        r2.GetMaterial()->SetColor({0.1f, 0.2f, 0.6f, 1});
        button = &go.AddComponent<Button3D>();
        button->interactable = true;
        button->highlightedBrightness = 0.9f;
        button->pressedBrightness = 0.5f;
        button->disabledBrightness = 0.25f;
        button->targetRenderers = {&r1, &r2};
        // Same order as targetRenderers, because ExpectBrightness pairs renderers[i] with
        // RendererColors()[i].
        renderers = {&r1, &r2};
        // These listeners log how the button's state reads during the callback. "hover+" and
        // "click+" need the flag already set, "stop" and "finish" need it already cleared, so a
        // matching log also proves that the state changes before the event is raised.
        button->OnStartHover.AddListener([this] { log.push_back(button->Hovering() ? "hover+" : "hover?"); });
        button->OnStopHover.AddListener([this] { log.push_back(button->Hovering() ? "stop?" : "stop"); });
        button->OnStartClick.AddListener([this] { log.push_back(button->Pressed() ? "click+" : "click?"); });
        button->OnFinishClick.AddListener(
            [this] { log.push_back(button->Pressed() ? "finish?" : "finish"); });
    }
    /// Whether every target shows its recorded colour with the value scaled by `brightness`, opaque.
    void ExpectBrightness(float brightness) {
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            const Color shown = renderers[i]->GetMaterial()->GetColor();
            const Color recorded = button->RendererColors()[i];
            EXPECT_NEAR(ColorExtension::GetValue(shown), ColorExtension::GetValue(recorded) * brightness,
                        1e-4f)
                << "renderer " << i;
            EXPECT_NEAR(ColorExtension::GetHue(shown), ColorExtension::GetHue(recorded), 1e-4f);
            EXPECT_EQ(shown.a, 1.0f);
        }
    }
    Button3D* button = nullptr;
    std::vector<Renderer*> renderers;
    Names log;
};

TEST_F(Button3DTest, BrightnessFollowsHoverAndPress) {
    Step();
    // ExpectBrightness indexes the recorded colours by renderer, so a wrong count has to end the
    // test here.
    ASSERT_EQ(button->RendererColors().size(), 2u);
    EXPECT_EQ(button->RendererColors()[0], (Color{0.8f, 0.4f, 0.2f, 0.5f}));
    ExpectBrightness(1);

    MoveTo({0.2f, 0, 0});
    ExpectBrightness(0.9f);
    PressAt({0.2f, 0, 0});
    ExpectBrightness(0.5f);  // pressed while hovered shows pressed
    ReleaseAt({0.2f, 0, 0});
    ExpectBrightness(0.9f);  // released while still hovered shows highlighted
    MoveTo({4, 0, 0});
    ExpectBrightness(1);
    EXPECT_EQ(log, (Names{"hover+", "click+", "finish", "stop"}));

    // Pressed, dragged off and released elsewhere: the release still reaches the button.
    PressAt({0, 0, 0});
    MoveTo({4, 0, 0});
    // The press outranks the lost hover, so 0.5 stays until the release. Brightness then goes to 1
    // and not to 0.9, since the pointer is no longer over the sphere.
    ExpectBrightness(0.5f);
    ReleaseAt({4, 0, 0});
    ExpectBrightness(1);
}

TEST_F(Button3DTest, ANonInteractableButtonShowsDisabledButStillRaises) {
    // Disabled brightness wins over both highlighted 0.9 and pressed 0.5, while the events come
    // exactly as for an interactable button.
    button->interactable = false;
    Step();
    ExpectBrightness(0.25f);
    MoveTo({0, 0, 0});
    PressAt({0, 0, 0});
    ExpectBrightness(0.25f);
    ReleaseAt({0, 0, 0});
    MoveTo({5, 5, 0});
    ExpectBrightness(0.25f);
    EXPECT_EQ(log, (Names{"hover+", "click+", "finish", "stop"}));
}

TEST_F(Button3DTest, ARendererAddedAfterTheFirstFrameIsAClearError) {
    Step();
    auto& extra = GameObject::Create("Extra").AddComponent<MeshRenderer>();
    // Only the first two targets have a recorded colour by now, so the tick finds none for index
    // 2.
    button->targetRenderers.emplace_back(&extra);
    EXPECT_THROW(button->OnFrameTick(0.016f), std::out_of_range);
}

}  // namespace
}  // namespace KorvelUtils
