// Pointer routing: hooks on the collider nearest the camera, enter / over / exit, the press and its
// release on the same object, and the user interface catching the pointer before the world.
#include "engine/input/pointer_router.hpp"
#include "../physics/physics_fixture.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/pointer_world.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_module.hpp"

namespace {

// Writes down whether the primary button went down this frame, as seen from inside pointer over.
class PressWatcher final : public Component {
  public:
    std::vector<bool> downSeen;
    void OnPointerOver() override { downSeen.push_back(Input::GetMouseButtonDown(0)); }
};

class PointerRouterTest : public PhysicsFixture {
  protected:
    PointerRouterTest() {
        engine().AddModule(std::make_unique<InputModule>());
        engine().AddModule(std::make_unique<UIModule>());
        engine().AddModule(std::make_unique<PointerRouter>());
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera_ = &cam.AddComponent<Camera>();
    }
    ~PointerRouterTest() override { Input::Reset(); }

    Vector2 Screen(Vector2 world) const {
        Vector3 s = camera_->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    void MoveTo(Vector2 world) {
        Input::QueueMove(Screen(world));
        Step();
    }
    void PressAt(Vector2 world) {
        Input::QueuePress(Screen(world));
        Step();
    }
    void ReleaseAt(Vector2 world) {
        Input::QueueRelease(Screen(world));
        Step();
    }
    /// The pointer hooks an object got, in order, without the frames.
    static std::vector<std::string> Hooks(GameObject& go) {
        std::vector<std::string> out;
        for (const auto& e : LogOf(go).events) out.push_back(e.hook);
        return out;
    }
    using Seq = std::vector<std::string>;

    Camera* camera_ = nullptr;
};

TEST_F(PointerRouterTest, TheColliderNearestTheCameraGetsTheHooks) {
    GameObject& back = Area("Back", {0, 0}, {4, 4}, false, 1.0f);
    GameObject& front = Area("Front", {1, 0}, {2, 2}, true, -1.0f);  // triggers catch the pointer too
    GameObject& later = Area("Later", {2, 0}, {2, 2}, false, -1.0f);
    front.AddComponent<PressWatcher>();

    MoveTo({-1, 0});     // only the back one is there
    PressAt({0.5f, 0});  // back and front: front is nearer the camera
    MoveTo({1.5f, 0});   // front and later at the same depth: the later one
    EXPECT_EQ(Hooks(back), (Seq{"PointerEnter", "PointerOver", "PointerExit"}));
    EXPECT_EQ(Hooks(front), (Seq{"PointerEnter", "PointerOver", "PointerDown", "PointerExit"}));
    EXPECT_EQ(Hooks(later), (Seq{"PointerEnter", "PointerOver"}));
    // "Went down this frame" is readable from pointer over.
    EXPECT_EQ(front.GetComponent<PressWatcher>()->downSeen, (std::vector<bool>{true}));
    EXPECT_EQ(&engine().GetModule<PointerRouter>()->Hovered()->GetGameObject(), &later);
}

TEST_F(PointerRouterTest, OverRepeatsEveryFrameAndTheReleaseGoesToThePressedObject) {
    GameObject& a = Area("A", {-2, 0}, {1, 1}, false);
    GameObject& b = Area("B", {2, 0}, {1, 1}, false);
    PressAt({-2, 0});
    Step(3);  // held still over A
    MoveTo({2, 0});
    ReleaseAt({2, 0});  // released over B, pressed on A
    EXPECT_EQ(Hooks(a), (Seq{"PointerEnter", "PointerOver", "PointerDown", "PointerOver", "PointerOver",
                             "PointerOver", "PointerExit", "PointerUp"}));
    EXPECT_EQ(Hooks(b), (Seq{"PointerEnter", "PointerOver", "PointerOver"}));

    // A press and release in one frame, then a release with nothing pressed.
    LogOf(b).events.clear();
    Input::QueuePress(Screen({2, 0}));
    Input::QueueRelease(Screen({2, 0}));
    Step();
    ReleaseAt({2, 0});
    EXPECT_EQ(Hooks(b), (Seq{"PointerOver", "PointerDown", "PointerUp", "PointerOver"}));
}

TEST_F(PointerRouterTest, TheUserInterfaceCatchesThePointerBeforeTheWorld) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& panel = GameObject::Create("Panel", &canvas.GetTransform());
    panel.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {640, 720}, {0, 0});  // the left half
    panel.AddComponent<Image>();
    GameObject& behind = Area("Behind", {-4, 0}, {2, 2}, false);  // under the panel
    GameObject& open = Area("Open", {4, 0}, {2, 2}, false);

    PressAt({-4, 0});
    ReleaseAt({-4, 0});
    EXPECT_TRUE(LogOf(behind).events.empty());

    // Pressed in the world, released over the panel: the world loses hover but gets its release.
    PressAt({4, 0});
    MoveTo({-4, 0});
    ReleaseAt({-4, 0});
    EXPECT_EQ(Hooks(open), (Seq{"PointerEnter", "PointerOver", "PointerDown", "PointerExit", "PointerUp"}));
    EXPECT_TRUE(LogOf(behind).events.empty());

    panel.SetActive(false);  // nothing in the way now
    MoveTo({-4, 0});
    EXPECT_EQ(Hooks(behind), (Seq{"PointerEnter", "PointerOver"}));
}

TEST_F(PointerRouterTest, CompoundBodiesAnd3DCollidersGetTheirHooks) {
    GameObject& person = GameObject::Create("Person");
    person.AddComponent<Rigidbody2D>();
    person.AddComponent<HookLog>();
    GameObject& head = GameObject::Create("Head", &person.GetTransform());
    head.GetTransform().SetLocalPosition({0, 1, 0});
    head.AddComponent<CircleCollider2D>();
    head.AddComponent<HookLog>();
    GameObject& button = GameObject::Create("Button3D");
    button.GetTransform().SetPosition({3, 0, 0});
    button.AddComponent<SphereCollider>().radius = 1;
    button.AddComponent<HookLog>();

    PressAt({0, 1});
    ReleaseAt({0, 1});
    EXPECT_EQ(Hooks(head), (Seq{"PointerEnter", "PointerOver", "PointerDown", "PointerOver", "PointerUp"}));
    EXPECT_EQ(Hooks(person), Hooks(head));
    PressAt({3, 0});
    ReleaseAt({3.5f, 0.5f});
    EXPECT_EQ(Hooks(button), (Seq{"PointerEnter", "PointerOver", "PointerDown", "PointerOver", "PointerUp"}));

    // A pressed object that goes away before the release: no hook, no crash; the next press works.
    PressAt({3, 0});
    Destroy(&button);
    Step();
    ReleaseAt({3, 0});
    PressAt({0, 1});
    EXPECT_EQ(LogOf(head).events.back().hook, "PointerDown");
}

TEST_F(PointerRouterTest, WithoutAMainCameraTheWorldGetsNothing) {
    GameObject& a = Area("A", {0, 0}, {20, 20}, false);
    camera_->SetEnabled(false);
    PressAt({0, 0});
    ReleaseAt({0, 0});
    EXPECT_TRUE(LogOf(a).events.empty());
    EXPECT_EQ(PointerRouter::ColliderUnder({640, 360}), nullptr);
}

}  // namespace

namespace {

TEST_F(PointerRouterTest, ThePointerInTheWorldIsSeenThroughTheMainCameraOrNamesWhoNeededIt) {
    MoveTo({1.5f, -2.0f});
    const Vector3 p = PointerWorldPosition("Dragger");
    EXPECT_NEAR(p.x, 1.5f, 1e-3f);
    EXPECT_NEAR(p.y, -2.0f, 1e-3f);
    EXPECT_EQ(p.z, 0.0f);  // on the play plane, not at the camera

    Destroy(&camera_->GetGameObject());
    Step();
    try {
        (void)PointerWorldPosition("Dragger");
        FAIL() << "expected MissingCameraError";
    } catch (const MissingReferenceError& e) {  // a missing camera is a missing scene reference
        EXPECT_NE(dynamic_cast<const MissingCameraError*>(&e), nullptr);
        EXPECT_NE(std::string(e.what()).find("Dragger"), std::string::npos) << e.what();
    }
}

}  // namespace
