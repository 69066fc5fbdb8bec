// Tray masks dragged onto people, worn, worn out and returned; the worn mask's state cycle.
#include "game/sneeze/mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/sneeze/mask_drag_handler.hpp"
#include "sneeze_fixture.hpp"

namespace {

// Plays mask drags through the real input path and then runs the worn mask's timed states. The
// drag tests queue pointer events at screen points, step a frame so that they are routed to the
// tray mask, and compare the mask's position and flags with those of the person who receives it.
// The cycle tests use a lighter scene with only an animator and a mask, and move it on by fixed
// half-second frames.
class MaskDragTest : public SneezeFixture {
  protected:
    MaskDragTest() {
        GameObject& trayObj = GameObject::Create("Tray");
        trayObj.GetTransform().SetPosition({-4, -3, -1});
        GameObject& go = GameObject::Create("TrayMask", &trayObj.GetTransform());
        // The tray at (-4, -3, -1) plus this local offset gives the world position kept in home,
        // (-3.5, -2.75, -1); change one and the other must follow.
        go.GetTransform().SetLocalPosition({0.5f, 0.25f, 0});
        auto& box = go.AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {1, 0.6f};
        mask = &go.AddComponent<MaskDragHandler>();
        mask->sprite = &go.AddComponent<SpriteRenderer>();
        mask->clickDownEv.AddListener([this] { ++downs; });
        mask->clickUpEv.AddListener([this] { ++ups; });
        tray = &trayObj.GetTransform();
    }
    // Speed 0 keeps the person at p, so the distances worked out for the pointer stay true while
    // frames pass.
    SneezerAction& Still(const std::string& name, Vector2 p) {
        SneezerAction& sa = Person(name, p);
        sa.movementSpeed = 0;
        return sa;
    }
    // The event is only queued here and takes effect during Step, so a move, a press and a release
    // each cost one frame.
    void MoveTo(Vector3 world) {
        Input::QueueMove(ScreenOf(world));
        Step();
    }
    void Press(Vector3 world) {
        Input::QueuePress(ScreenOf(world));
        Step();
    }
    void Release(Vector3 world) {
        Input::QueueRelease(ScreenOf(world));
        Step();
    }
    [[nodiscard]] Vector3 MaskPos() const { return mask->GetTransform().Position(); }
    const Vector3 home{-3.5f, -2.75f, -1};
    MaskDragHandler* mask = nullptr;
    Transform* tray = nullptr;
    int downs = 0, ups = 0;
};

TEST_F(MaskDragTest, DraggedOntoAPersonTheMaskSnapsIsWornAndComesBackWhenRemoved) {
    SneezerAction& sa = Still("P", {2, 0});
    Step();
    EXPECT_EQ(mask->startPos, (Vector2{0.5f, 0.25f}));
    Press(home);
    EXPECT_TRUE(mask->selected);
    EXPECT_EQ(downs, 1);

    // The person at (2, 0) is about 3.16 units from this point, and about 0.94 from the next one.
    MoveTo({-1, 1, 0});  // nobody within 2 units: it follows the pointer at z 0
    EXPECT_EQ(MaskPos(), (Vector3{-1, 1, 0}));
    MoveTo({1.2f, 0.5f, 0});  // within reach: it snaps onto the person
    EXPECT_EQ(MaskPos(), sa.GetTransform().Position());

    Release({1.2f, 0.5f, 0});
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(sa.HasMask());
    EXPECT_EQ(sa.maskHandler, mask);
    EXPECT_TRUE(sa.maskObj->ActiveSelf());
    EXPECT_TRUE(mask->isAttached);
    EXPECT_FALSE(mask->selected);
    EXPECT_FALSE(mask->sprite->Enabled());
    EXPECT_EQ(MaskPos(), sa.GetTransform().Position());  // stays where it was dropped, hidden

    Press(MaskPos());  // a worn mask cannot be picked up
    Release(MaskPos());
    EXPECT_FALSE(mask->selected);
    EXPECT_EQ(downs, 1);

    // The person starts the return: its RemoveMask releases the tray mask it remembers, which
    // shows itself again at its local start position.
    sa.RemoveMask();
    EXPECT_FALSE(mask->isAttached);
    EXPECT_TRUE(mask->sprite->Enabled());
    EXPECT_EQ(mask->GetTransform().LocalPosition(), (Vector3{0.5f, 0.25f, 0}));
}

TEST_F(MaskDragTest, AReleaseAwayFromPeopleReturnsTheMaskInThatFrame) {
    Still("P", {4, 3});
    Step();
    Press(home);
    MoveTo({0, 0, 0});
    Release({0, 0, 0});
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(mask->selected);
    EXPECT_FALSE(mask->isAttached);
    EXPECT_EQ(MaskPos(), home);
    Release({0, 0, 0});  // a release without a pick-up is nothing
    EXPECT_EQ(ups, 1);
}

TEST_F(MaskDragTest, AMaskedPersonIsNeverACandidateSoTheNextUnmaskedOneGetsIt) {
    SneezerAction& masked = Still("Masked", {1, 0});
    SneezerAction& other = Still("Other", {2.5f, 0});
    GameObject& spare = GameObject::Create("Spare");
    auto& spareMask = spare.AddComponent<MaskDragHandler>();
    spareMask.sprite = &spare.AddComponent<SpriteRenderer>();
    masked.PutMask(spareMask);
    Step();
    Press(home);
    // The masked person is only 0.2 units from the pointer, the other about 1.51. Both are within
    // reach, so only the skipping of masked people explains the snap to the farther one.
    MoveTo({1, 0.2f, 0});
    EXPECT_EQ(MaskPos(), other.GetTransform().Position());
    Release({1, 0.2f, 0});  // released off the mask's collider: the release still counts
    EXPECT_TRUE(other.HasMask());
    EXPECT_EQ(masked.maskHandler, &spareMask);
}

TEST_F(MaskDragTest, AfterTheEndOfTheGameADroppedMaskStaysWhereItIs) {
    Step();
    Press(home);
    MoveTo({0, 0, 0});
    // The game ends while the mask is held, so the release is ignored: selected stays set and the
    // mask is not sent home.
    SneezeSpawner::EndGame();
    Release({0, 0, 0});
    EXPECT_TRUE(mask->selected);
    EXPECT_EQ(MaskPos(), (Vector3{0, 0, 0}));
}

class MaskCycleTest : public SceneFixture {
  protected:
    MaskCycleTest() {
        engine().AddModule(std::make_unique<AnimationModule>());
        GameObject& go = GameObject::Create("WornMask");
        anim = &go.AddComponent<Animator>();
        for (const char* s : {"New", "Used", "Worn"}) {
            anim->AddTrigger(s);
            anim->AddState(s, AnimationClip{s, 1, true, {}, {}});
            anim->AddTransition({"", s, {{s, Animator::Mode::If, 0}}, false, 1});
        }
        mask = &go.AddComponent<Mask>();
        mask->animator = anim;
        mask->animatorTriggerNames = {"New", "Used", "Worn"};
        mask->onDeactivated.AddListener([this] {
            // The listener notes whether the object was still active. The flag starts as true, so
            // finding it false later shows that the mask is switched off before the event is
            // raised.
            ++offs;
            activeWhenRaised = mask->GetGameObject().ActiveSelf();
        });
    }
    Animator* anim = nullptr;
    Mask* mask = nullptr;
    int offs = 0;
    bool activeWhenRaised = true;
};

TEST_F(MaskCycleTest, StatesChangeInTheFirstFrameBeyondTheDelayAndTheLastSwitchesTheMaskOff) {
    // Rows are cumulative. Each state lasts seven frames of 0.5 s: six reach 3.0 s, the seventh
    // changes the state and sets the clock back to 0, not to 0.5.
    const struct {
        int frames;
        const char* state;
        int index;
    } expected[] = {{6, "New", 0}, {1, "Used", 1}, {6, "Used", 1}, {1, "Worn", 2}};
    for (const auto& e : expected) {
        Step(e.frames, 0.5f);  // 3.0 s is not yet beyond the delay; 3.5 s is
        EXPECT_EQ(anim->CurrentState(), e.state);
        EXPECT_EQ(mask->state, e.index);
    }
    EXPECT_EQ(mask->elapsed, 0.0f);  // the surplus of the changing frame is dropped
    Step(7, 0.5f);
    EXPECT_EQ(mask->state, 0);
    EXPECT_FALSE(mask->GetGameObject().ActiveSelf());
    EXPECT_EQ(offs, 1);
    EXPECT_FALSE(activeWhenRaised);

    // Ten seconds would be enough for two more changes if the clock ran on while the object is
    // inactive.
    Step(20, 0.5f);  // switched off, it stands still
    EXPECT_EQ(offs, 1);
    mask->GetGameObject().SetActive(true);  // and starts afresh when shown again
    Step(7, 0.5f);
    EXPECT_EQ(mask->state, 1);
    EXPECT_EQ(anim->CurrentState(), "Used");
}

TEST_F(MaskCycleTest, AnEmptyTriggerListIsAnErrorWhenTheFirstStateEnds) {
    mask->animatorTriggerNames.clear();
    // Seven frames reach the first change, where the list is needed. The error ends up in the log
    // once and does not leave Step.
    Step(7, 0.5f);
    EXPECT_EQ(Log::CountContaining("animatorTriggerNames is empty"), 1);
}

}  // namespace
