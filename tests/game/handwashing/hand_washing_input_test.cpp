// The pointer on path markers: which marker a press grabs, the blocked screen area, and the drag
// that follows the held button.
#include "game/handwashing/hand_washing_input.hpp"

#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/handwashing/path_movement.hpp"
#include "support/scene_fixture.hpp"

namespace {

// Builds a scene with a camera, a canvas holding the blocked strip, and one input that knows that
// strip. Tests give world positions; the helpers turn them into screen points, queue the event and
// run one frame, so its effect can be checked straight after the call.
class HandWashingInputTest : public SceneFixture {
  protected:
    HandWashingInputTest() {
        // Input keeps its state in statics that outlive a test, so it is cleared here and again in
        // the destructor; otherwise a button left down would carry over.
        Input::Reset();
        engine().AddModule(std::make_unique<InputModule>());
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera_ = &cam.AddComponent<Camera>();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>().Stretch();
        // The bottom strip of the screen, up to world y of about -3.
        GameObject& bar = GameObject::Create("StepBar", &canvas.GetTransform());
        auto& rt = bar.AddComponent<RectTransform>();
        // The strip is anchored to the middle of the bottom edge. Its centre lies 60 up and it is
        // 120 tall, so it reaches from the edge to 120.
        rt.Place({0.5f, 0}, {0, 60}, {1280, 120});
        input_ = &GameObject::Create("Input").AddComponent<HandWashingInput>();
        input_->invalidInputPanel = &rt;
    }
    ~HandWashingInputTest() override { Input::Reset(); }

    /// A radial marker at value 0, `radius` above `centre`.
    PathMovement& Marker(Vector3 centre, float radius = 1) {
        GameObject& go = GameObject::Create("Marker");
        auto& p = go.AddComponent<PathMovement>();
        p.origin = centre;
        p.direction = {0, radius, 0};
        p.length = 360;
        p.maxStepDist = 30;
        p.startDragThreshold = 0.5f;
        // Value 0 lies at origin + direction, so the marker has to start there for its place and
        // its distance to agree. Values are degrees, growing anticlockwise, up to 360.
        go.GetTransform().SetPosition(centre + p.direction);
        return p;
    }
    Vector2 Screen(Vector3 world) const {
        Vector3 s = camera_->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Press(Vector3 world) {
        Input::QueuePress(Screen(world));
        Step();
    }
    void Move(Vector3 world) {
        Input::QueueMove(Screen(world));
        Step();
    }
    void Release(Vector3 world) {
        Input::QueueRelease(Screen(world));
        Step();
    }

    Camera* camera_ = nullptr;
    HandWashingInput* input_ = nullptr;
};

TEST_F(HandWashingInputTest, ThePressFrameAlreadyMovesTheMarker) {
    PathMovement& m = Marker({0, 0, 0});
    const Vector3 press{-0.17f, 0.98f, 0};  // about 10 degrees on from the marker
    Press(press);
    EXPECT_EQ(input_->selected.Get(), &m);
    // The press point is atan(0.17 / 0.98), about 10 degrees from the top. That is under the 30
    // allowed in one step, so the press frame itself moves the marker.
    EXPECT_NEAR(m.curDistFromStart, 10, 0.2f);
    EXPECT_NEAR(m.lastDragPos.x, press.x, 1e-3f);
    EXPECT_NEAR(m.lastDragPos.y, press.y, 1e-3f);
    // The camera stands at z = -10, yet the stored drag position has to lie in the markers' plane.
    EXPECT_EQ(m.lastDragPos.z, 0);
    Move({-0.5f, 0.87f, 0});  // 30 degrees: held, so the drag goes on
    EXPECT_NEAR(m.curDistFromStart, 30, 0.2f);
    Release({-0.5f, 0.87f, 0});
    EXPECT_FALSE(input_->IsDragging());
    // This point is at 45 degrees, only 15 further on, so a drag still running would have followed
    // it.
    Move({-0.71f, 0.71f, 0});  // released: the marker stays
    EXPECT_NEAR(m.curDistFromStart, 30, 0.2f);
}

TEST_F(HandWashingInputTest, WhichMarkerAPressGrabs) {
    struct Case {
        const char* name;
        Vector3 press;
        bool blockFirst;  // the first marker's parent is inactive
        int expected;     // index of the grabbed marker, -1 for none
    };
    const Case cases[] = {
        {"overlapping reach: the first created wins", {0.2f, 1, 0}, false, 0},
        {"an inactive marker is skipped", {0.2f, 1, 0}, true, 1},
        {"out of every reach", {3, 3, 0}, false, -1},
        {"inside the blocked panel, over a marker", {0, -4, 0}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& panel = GameObject::Create("Panel");
        // The first two markers start at (0, 1) and (0.4, 1), so a press at (0.2, 1) is 0.2 from
        // both and within the 0.5 reach. Only creation order, or the first being inactive, decides
        // between them.
        PathMovement& a = Marker({0, 0, 0});
        // The marker is switched off through its parent, so its own active flag stays set and the
        // input has to take the parents into account.
        a.GetTransform().SetParent(&panel.GetTransform());
        PathMovement& b = Marker({0.4f, 0, 0});
        PathMovement& low = Marker({0, -5, 0});  // sits under the blocked panel
        panel.SetActive(!c.blockFirst);
        Press(c.press);
        PathMovement* expected[] = {&a, &b};
        EXPECT_EQ(input_->selected.Get(), c.expected < 0 ? nullptr : expected[c.expected]);
        EXPECT_EQ(low.curDistFromStart, 0);
        Release(c.press);
        Destroy(&panel);
        Destroy(&b.GetGameObject());
        Destroy(&low.GetGameObject());
        // The step lets the destroyed objects go before the next case. Since the first created
        // wins, a leftover marker would take the next press. The first marker goes with its parent
        // panel.
        Step();
    }
}

TEST_F(HandWashingInputTest, APressOnNothingGrabsNothingEvenOverAMarkerLater) {
    PathMovement& m = Marker({0, 0, 0});
    Press({2, 2, 0});
    Move({0, 1, 0});
    // The held pointer passes right over the marker and then on by 10 degrees. Were markers
    // grabbed while the button is held, and not only at the press, the value would now be about
    // 10.
    Move({-0.17f, 0.98f, 0});
    EXPECT_FALSE(input_->IsDragging());
    EXPECT_EQ(m.curDistFromStart, 0);
}

TEST_F(HandWashingInputTest, SamplesOverTheBlockedPanelAreSkippedButTheDragIsKept) {
    GameObject& go = GameObject::Create("Linear");
    auto& m = go.AddComponent<PathMovement>();
    m.type = Type::Linear;
    m.cyclic = false;
    m.origin = {0, 0, 0};
    m.direction = {0, -1, 0};
    m.length = 6;
    m.maxStepDist = 0.5f;
    Press({0, 0, 0});
    Move({0, -0.4f, 0});
    EXPECT_NEAR(m.curDistFromStart, 0.4f, 1e-3f);
    Move({0, -4, 0});  // inside the panel: skipped
    EXPECT_TRUE(input_->IsDragging());
    EXPECT_NEAR(m.curDistFromStart, 0.4f, 1e-3f);
    // From -0.4 to -0.8 is 0.4, under the limit of 0.5. Measured from the skipped sample at -4 it
    // would be 3.2, too far for one step.
    Move({0, -0.8f, 0});  // back out: measured from the last accepted pointer, a small step
    EXPECT_NEAR(m.curDistFromStart, 0.8f, 1e-3f);
}

TEST_F(HandWashingInputTest, ADisabledInputKeepsItsSelectionUntilAReleaseSeenWhileEnabled) {
    PathMovement& m = Marker({0, 0, 0});
    Press({0, 1, 0});
    input_->SetEnabled(false);
    Move({-0.17f, 0.98f, 0});
    Release({-0.17f, 0.98f, 0});
    EXPECT_EQ(m.curDistFromStart, 0);
    // Neither the move nor the release was seen while disabled, so the marker stayed at 0 and is
    // still selected.
    EXPECT_EQ(input_->selected.Get(), &m);
    input_->SetEnabled(true);
    // The press is out of the marker's reach, so the first frame after enabling must drop the old
    // selection rather than go on dragging it.
    Press({3, 3, 0});
    EXPECT_FALSE(input_->IsDragging());
}

}  // namespace
