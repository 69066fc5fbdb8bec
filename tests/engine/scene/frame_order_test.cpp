// The frame runs its hooks in a fixed order, and the lifecycle of a component follows it.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/template.hpp"
#include "support/scene_fixture.hpp"

namespace {

// Records the order in which the engine calls component hooks and compares it with the expected
// list. Tracer writes its tag plus the hook's name through this shared pointer, which
// FrameOrderTest points at its own trace for the length of one test. Most tests create objects,
// clear the trace to drop the start-up hooks, step one or more frames and compare what was added.
// The others check what surrounds the frame: failures in hooks, templates, transforms, component
// lookup and frame batches.
std::vector<std::string>* g_trace = nullptr;

class Tracer : public Component {
  public:
    std::string tag;
    // The tag goes in front of each note, so tag "s" turns "tick" into "stick" and "first" into
    // "sfirst".
    explicit Tracer(std::string t = "") : tag(std::move(t)) {}
    void Note(const std::string& what) {
        // The pointer is null outside a FrameOrderTest's life, and hooks that run then are simply
        // not recorded.
        if (g_trace) g_trace->push_back(tag + what);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrameTick(float) override { Note("tick"); }
    void OnLateFrameTick(float) override { Note("late"); }
    void OnPhysicsTick(float) override { Note("physics"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class FrameOrderTest : public SceneFixture {
  protected:
    FrameOrderTest() { g_trace = &trace; }
    // This body runs before trace and the base fixture are destroyed, so a hook set off by the
    // base's teardown finds null and not a dead vector.
    ~FrameOrderTest() override { g_trace = nullptr; }
    std::vector<std::string> trace;
};

TEST_F(FrameOrderTest, HooksRunInFrameOrder) {
    GameObject::Create("A").AddComponent<Tracer>();
    EXPECT_EQ(trace, (std::vector<std::string>{"create", "enable"}));
    trace.clear();
    Step(1, 0.02f);  // a physics step is due, but physics ticks wait for the first-frame hook
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "tick", "late"}));
    trace.clear();
    Step(1, 0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"physics", "tick", "late"}));
}

TEST_F(FrameOrderTest, LongFrameRunsAtMostEightPhysicsSteps) {
    GameObject::Create("A").AddComponent<Tracer>();
    // Gets the first-frame hook out of the way; until it has run the component receives no physics
    // ticks, and the long frame would count none.
    Step(1, 0.01f);
    trace.clear();
    Step(1, 1.0f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "physics"), Engine::kMaxPhysicsSteps);
    trace.clear();
    Step(1, 0.02f);  // the backlog was dropped, not carried over
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "physics"), 1);
}

TEST_F(FrameOrderTest, InactiveObjectsAndDisabledComponentsGetNoTicks) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    auto& t = child.AddComponent<Tracer>();
    Step();
    parent.SetActive(false);
    // Deactivating the parent leaves the child's own flag alone; only its state in the hierarchy
    // changes, and its disable hook runs within the SetActive call.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(trace.back(), "disable");
    trace.clear();
    Step();
    EXPECT_TRUE(trace.empty());
    parent.SetActive(true);
    t.SetEnabled(false);
    // Clears after both calls, so the hooks they set off are not mistaken for ticks.
    trace.clear();
    Step();
    EXPECT_TRUE(trace.empty());
    t.SetEnabled(true);
    // Enabling again gives just "enable": create does not run a second time.
    EXPECT_EQ(trace, (std::vector<std::string>{"enable"}));
}

TEST_F(FrameOrderTest, ComponentOnInactiveObjectIsCreatedWhenFirstActivated) {
    GameObject& go = GameObject::Create("Off");
    // Must come before AddComponent, which on an active object runs create and enable at once.
    go.SetActive(false);
    go.AddComponent<Tracer>();
    EXPECT_TRUE(trace.empty());
    go.SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"create", "enable"}));
}

TEST_F(FrameOrderTest, TemplateBuildRunsCreateHooksAfterItsFieldsAreSet) {
    struct Configured : Component {
        int value = 0;
        // -1 marks a hook that never ran, 0 one that ran before the field was written, and 7 one
        // that ran after.
        int seenOnCreate = -1;
        void OnCreate() override { seenOnCreate = value; }
    };
    Template t{"Thing", []() -> GameObject& {
                   GameObject& go = GameObject::Create("Thing");
                   go.AddComponent<Configured>().value = 7;  // scene data writes after AddComponent
                   return go;
               }};
    // Instantiate holds the create hooks back until the builder has returned; a plain AddComponent
    // on an active object would have run OnCreate while value was still 0.
    GameObject& made = Instantiate(t, Vector3{1, 2, 0}, Quaternion::identity());
    EXPECT_EQ(made.GetComponent<Configured>()->seenOnCreate, 7);
    EXPECT_EQ(made.GetTransform().Position(), (Vector3{1, 2, 0}));
}

TEST_F(FrameOrderTest, ObjectsCreatedDuringATickStartOnTheNextFrame) {
    // Adds a hundred components from inside a tick, so the loop that runs the ticks must cope with
    // the component list growing under it. The flag limits this to the first tick, which keeps the
    // later counts at exactly 100.
    struct Spawner : Component {
        bool spawned = false;
        void OnFrameTick(float) override {
            if (spawned) return;
            spawned = true;
            for (int i = 0; i < 100; ++i) GameObject::Create("Spawned").AddComponent<Tracer>("s");
        }
    };
    GameObject::Create("Spawner").AddComponent<Spawner>();
    Step();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "stick"), 0);
    trace.clear();
    Step();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "sfirst"), 100);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "stick"), 100);
}

TEST_F(FrameOrderTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    child.AddComponent<Tracer>();
    Ref<GameObject> ref(&child);
    Step();
    trace.clear();
    // Destroying the parent takes the child with it; the Tracer and the Ref are both on the child.
    Destroy(&parent);
    EXPECT_TRUE(ref);  // still there for the rest of this frame
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // Using a Ref to a destroyed object throws, while Get() returns null for callers that want to
    // test first.
    EXPECT_THROW((void)ref->Name(), MissingReferenceError);
    // Whether a physics step falls due in this frame is not the point here, so its note is removed
    // before comparing.
    std::erase(trace, "physics");
    EXPECT_EQ(trace, (std::vector<std::string>{"tick", "late", "disable", "destroy"}));
}

TEST_F(FrameOrderTest, ExceptionInAHookIsLoggedWithComponentAndHookAndTheGameGoesOn) {
    struct Thrower : Component {
        void OnFrameTick(float) override { throw std::out_of_range("index 5 outside the list"); }
    };
    GameObject::Create("Bad").AddComponent<Thrower>();
    GameObject::Create("Good").AddComponent<Tracer>();
    Step(3);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "tick"), 3);
    // Three frames throw the same message but only the first is written out; repeats are held back
    // and counted.
    ASSERT_EQ(Log::CountContaining("failed in OnFrameTick: index 5 outside the list"), 1);
    EXPECT_EQ(Log::CountContaining("Thrower on 'Bad'"), 1);
}

// Ten seconds of a hook failing each frame give a handful of lines with counts, not 600.
TEST_F(FrameOrderTest, AHookThatFailsEveryFrameIsLoggedWithACount) {
    // Throws from two hooks, and the text of one can be changed, to show that failures are counted
    // per hook and per message.
    struct Thrower : Component {
        std::string what = "mass must be above 0";
        void OnFrameTick(float) override { throw std::invalid_argument(what); }
        void OnLateFrameTick(float) override { throw std::invalid_argument("late"); }
    };
    GameObject& bad = GameObject::Create("Spring");
    Thrower& t = bad.AddComponent<Thrower>();
    Step(600);
    // 600 failures leave three lines: the first, the 10th and the 100th.
    EXPECT_EQ(Log::CountContaining("failed in OnFrameTick: mass must be above 0"), 3);
    EXPECT_EQ(Log::CountContaining("mass must be above 0 (10 times so far)"), 1);
    EXPECT_EQ(Log::CountContaining("mass must be above 0 (100 times so far)"), 1);
    EXPECT_EQ(Log::CountContaining("failed in OnLateFrameTick: late"), 3);  // each hook counts apart
    t.what = "mass is not a number";                                        // a new failure is news
    Step(5);
    // Five repeats stay below the next counted line at 10, so only the first appears so far.
    EXPECT_EQ(Log::CountContaining("failed in OnFrameTick: mass is not a number"), 1);
    Destroy(&bad);
    Step();  // its hooks still run in the frame that destroys it
    // The totals are written when the component is destroyed: 5 + 1 = 6 for the new message, and
    // 600 + 5 + 1 = 606 for the late hook, whose message never changed.
    EXPECT_EQ(Log::CountContaining("mass is not a number (6 times in all)"), 1);
    EXPECT_EQ(Log::CountContaining("late (606 times in all)"), 1);
}

TEST_F(FrameOrderTest, TransformWorldSpaceAndReparenting) {
    GameObject& parent = GameObject::Create("Parent");
    Transform& p = parent.GetTransform();
    p.SetPosition({10, 0, 0});
    p.SetRotation(Quaternion::Euler(0, 0, 90));
    p.SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("Child");
    Transform& c = child.GetTransform();
    c.SetPosition({10, 2, 0});
    c.SetParent(&p);  // keeps its world pose
    // Compared with a tolerance because the world position is worked back through the parent's
    // rotation and scale.
    EXPECT_NEAR(c.Position().x, 10, 1e-5);
    EXPECT_NEAR(c.Position().y, 2, 1e-5);
    EXPECT_NEAR(c.LocalPosition().x, 1, 1e-5);  // (0, 2) turned back by 90 degrees and halved
    EXPECT_NEAR(c.LocalPosition().y, 0, 1e-5);
    GameObject& second = GameObject::Create("Second", &p);
    EXPECT_EQ(p.ChildCount(), 2);
    EXPECT_EQ(&p.GetChild(1), &second.GetTransform());
    EXPECT_EQ(second.GetTransform().GetSiblingIndex(), 1);
    // Moves the second child to the front, which pushes the first one to index 1.
    second.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(&p.GetChild(0), &second.GetTransform());
    EXPECT_THROW((void)p.GetChild(2), std::out_of_range);
    // c is already a child of p, so this would close a loop in the hierarchy.
    EXPECT_THROW(p.SetParent(&c), std::invalid_argument);
}

TEST_F(FrameOrderTest, FindsComponentsOnObjectAndChildren) {
    struct Marker : Component {};
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root.GetTransform());
    GameObject& b = GameObject::Create("B", &a.GetTransform());
    auto& m = b.AddComponent<Marker>();
    // GetComponent looks at the object itself only; the marker sits two levels further down.
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &m);
    a.SetActive(false);
    // B itself is still active, but its parent A is not, and by default the search skips what is
    // inactive in the hierarchy. Passing true includes it.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &m);
    // The upward search starts at the object itself, so B's own Transform is found before A's.
    EXPECT_EQ(b.GetComponentInParent<Transform>(), &b.GetTransform());
}

void TraceBatch(float) {
    if (g_trace) g_trace->push_back("batch");
}
void FailingBatch(float) { throw std::runtime_error("batch failed on purpose"); }

// Registers its operation in the constructor, so the name is known before Invoke. A lambda is used
// because Note takes an argument, which a delayed call does not supply.
class Delayed : public Tracer {
  public:
    Delayed() : Tracer("d") {
        Callable("Later", [this] { Note("call"); });
    }
};

TEST_F(FrameOrderTest, FrameBatchesRunOnceAfterTheFrameTicksAndBeforeDelayedCalls) {
    auto& d = GameObject::Create("A").AddComponent<Delayed>();
    // Added before TraceBatch, so "batch" in the trace shows that the throw did not stop the
    // batches behind it.
    engine().AddFrameBatch(&FailingBatch);
    engine().AddFrameBatch(&TraceBatch);
    engine().AddFrameBatch(&TraceBatch);  // already there: still once a frame
    Step();
    // A delay of 0 still waits for the next frame: the trace is cleared after this call, and
    // "dcall" appears in the Step below.
    d.Invoke("Later", 0);
    trace.clear();
    Step();
    // A batch that fails is logged and the frame goes on.
    EXPECT_EQ(trace, (std::vector<std::string>{"dphysics", "dtick", "batch", "dcall", "dlate"}));
    // Two frames have run and the batch failed in each, so at least two lines are expected.
    EXPECT_GE(Log::CountContaining("batch failed on purpose"), 2);
}

}  // namespace
