/*
 * Builds a small running game in which tests place walkers, press and drag them by world position,
 * and watch pairs and rounds develop. A walker carries the pair template, so a pair made from it
 * is assembled by BuildPair with its timer on the shared canvas. The pointer helpers turn a world
 * point into pixels through the fixture's camera, queue the event and run a frame to have it
 * handled. Input and the end-of-round flag are static, so the constructor resets both before a
 * test begins.
 */
#pragma once
// A distancing playground: physics, pointer routing and animation in the frame loop, a main camera
// at the origin, and walker and pair templates like the scene's but without pictures. A round
// manager with its clock and texts can be added.
#include <memory>
#include <string>

#include "engine/anim/animation_module.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/distancing/manager.hpp"
#include "game/distancing/moving_object.hpp"
#include "game/distancing/pair.hpp"
#include "game/distancing/timer_game.hpp"
#include "support/scene_fixture.hpp"

class DistancingFixture : public SceneFixture {
  protected:
    DistancingFixture() {
        Input::Reset();
        // A test that ended its round leaves this flag set. Creating a Manager clears it too, but
        // tests that use walkers alone have none.
        Manager::gameHasEnded = false;
        // The engine runs modules by stage, so the order of these four calls matters only between
        // modules of the same stage.
        engine().AddModule(std::make_unique<InputModule>());
        engine().AddModule(std::make_unique<PhysicsModule>());
        engine().AddModule(std::make_unique<PointerRouter>());
        engine().AddModule(std::make_unique<AnimationModule>());
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        // Set back along z so that the plane z = 0, where walkers are placed, lies in front of the
        // camera.
        cam.GetTransform().SetPosition({0, 0, -10});
        camera_ = &cam.AddComponent<Camera>();
        timerCanvas_ = &GameObject::Create("Timers").AddComponent<Canvas>();
        // The lambda captures the fixture and runs each time a pair is made, so it reads the
        // fixture's members as they are at that moment.
        pairTemplate = Template{"Pair", [this]() -> GameObject& { return BuildPair(); }};
    }
    ~DistancingFixture() override { Input::Reset(); }

    /// A walker at `p` (not idle, seeking), with a hidden mask and a worry animator.
    MovingObject& AddWalker(Vector2 p) {
        Template person{"Person", [this]() -> GameObject& {
                            GameObject& go = GameObject::Create("Person");
                            // A kinematic body is not pushed about by forces or collisions, so a
                            // walker moves only where code puts it.
                            go.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
                            go.AddComponent<CircleCollider2D>().radius = 0.5f;
                            auto& m = go.AddComponent<MovingObject>();
                            m.pairPrefab = pairTemplate;
                            GameObject& sprite = GameObject::Create("Sprite", &go.GetTransform());
                            m.spriteRoot = &sprite.GetTransform();
                            GameObject& mask = GameObject::Create("Mask", &sprite.GetTransform());
                            mask.SetActive(false);
                            m.maskObj = &mask;
                            auto& worry = sprite.AddComponent<Animator>();
                            // Two states and two triggers that lead there and back: StartWorry
                            // takes Calm to Worried and InterruptAction returns it, so a test can
                            // tell from the state which trigger was last acted on.
                            worry.AddTrigger("StartWorry");
                            worry.AddTrigger("InterruptAction");
                            worry.AddState("Calm", AnimationClip{"Calm", 1, true, {}, {}});
                            worry.AddState("Worried", AnimationClip{"Worried", 1, true, {}, {}});
                            worry.AddTransition({"Calm", "Worried", {{"StartWorry"}}, false, 1});
                            worry.AddTransition({"Worried", "Calm", {{"InterruptAction"}}, false, 1});
                            m.worryAnimator = &worry;
                            return go;
                        }};
        GameObject& go = Instantiate(person, {p.x, p.y, 0}, Quaternion::identity());
        return *go.GetComponent<MovingObject>();
    }

    /// A walker that stays where it is put, also after a press (no gain towards its target).
    MovingObject& AddStill(Vector2 p) {
        MovingObject& m = AddWalker(p);
        m.movementSpeed = 0;
        return m;
    }

    /// A manager with its clock, texts, in-game interface and end screen; it adds plain objects.
    Manager& AddManager() {
        GameObject& go = GameObject::Create("Manager");
        auto& clock = go.AddComponent<TimerGame>();
        auto& m = go.AddComponent<Manager>();
        // Adding the component has already run its creation hook, so none of these references are
        // set during it. They are in place for the first frame, which starts the clock and shows
        // the interface.
        m.timerGame = &clock;
        m.LiveScoreText = &GameObject::Create("LiveScore").AddComponent<Text>();
        m.ScoreText = &GameObject::Create("Score").AddComponent<Text>();
        GameObject& ui = GameObject::Create("MainUI");
        // Starts hidden so that a test can see the first frame of the round show it.
        ui.SetActive(false);
        m.MainUIelements = &ui;
        GameObject& end = GameObject::Create("EndScreen");
        end.SetActive(false);
        m.telaEndGame = &end;
        m.PlaySound.AddListener([this] { ++soundsPlayed; });
        m.SpawnPositions = {&GameObject::Create("Spawn").GetTransform()};
        // Timed additions still happen in long runs, but they bring in bare objects that cannot
        // walk, pair up or end the round.
        m.personPrefab = Template{"Nobody", []() -> GameObject& { return GameObject::Create("Nobody"); }};
        return m;
    }

    // Uses the camera and screen size as they are now, so change either before queueing an event,
    // not after.
    Vector2 ScreenOf(Vector2 world) const {
        Vector3 s = camera_->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // Each of the three pointer helpers takes exactly one frame; count those frames when a test
    // depends on timing.
    void PressAt(Vector2 world) {
        Input::QueuePress(ScreenOf(world));
        Step();
    }
    void MoveTo(Vector2 world) {
        Input::QueueMove(ScreenOf(world));
        Step();
    }
    void ReleaseAt(Vector2 world) {
        Input::QueueRelease(ScreenOf(world));
        Step();
    }
    /// Press and release on a walker, then again `gap` seconds after the first press.
    void TapTwice(const MovingObject& m, float gap) {
        // Read once for both taps: a walker that moves in between gets the second press at its old
        // place, so a still walker suits this best.
        Vector2 p = m.GetTransform().Position();
        PressAt(p);
        ReleaseAt(p);
        // The first press and release have used two frames of the gap. For 0.3 s, 0.3 x 60 + 0.5
        // truncates to 18, so 16 frames pass here and the second press comes 18 frames after the
        // first. The gap must be at least two frames long.
        Step(static_cast<int>(gap * 60.0f + 0.5f) - 2);
        PressAt(p);
        ReleaseAt(p);
    }
    static Vector2 Pos(const MovingObject& m) { return m.GetTransform().Position(); }
    static void Place(MovingObject& m, Vector2 p) { m.GetTransform().SetPosition({p.x, p.y, 0}); }
    // at() throws when there is no such pair, so a pair that was never made fails the test instead
    // of reading past the end.
    static Pair& PairAt(std::size_t i) { return *Pair::instanceList.at(i); }

    Template pairTemplate;
    // Whether a new pair's timer object starts active. It is read while the pair is being built,
    // so set it beforehand; existing pairs do not change.
    bool pairStartsShown = false;
    int soundsPlayed = 0;
    // Set in the constructor and owned by the scene, as is the canvas below; both pointers dangle
    // if a test destroys those objects or loads another scene.
    Camera* camera_ = nullptr;
    Canvas* timerCanvas_ = nullptr;

  private:
    GameObject& BuildPair() {
        GameObject& root = GameObject::Create("Pair");
        auto& pair = root.AddComponent<Pair>();
        // The timer hangs under the canvas, not under the pair's root, so hiding or destroying the
        // root does not reach it through the hierarchy; the pair's link to it is imageRef.
        GameObject& timer = GameObject::Create("PairTimer", &timerCanvas_->GetTransform());
        auto& image = timer.AddComponent<Image>();
        image.type = Image::Type::Filled;
        // Keeps the timer picture from taking pointer events meant for a walker beneath it.
        image.raycastTarget = false;
        timer.SetActive(pairStartsShown);
        pair.imageRef = &image;
        return root;
    }
};
