// The person: walking and idling between waypoints, the sneeze cycle, taps, masks, areas,
// infection, facing, contacts and the end of the game.
#include "engine/audio/audio_source.hpp"
#include "engine/audio/game_clips.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/sneeze/mask_drag_handler.hpp"
#include "sneeze_fixture.hpp"

namespace {

// Follows a person through its whole cycle by running game time to chosen moments and reading
// flags, velocity, pending calls, event counts and the areas left behind. A preparation starts
// after the sneeze delay and ends in a tap or, when its time runs out, in a sneeze that is
// protected if a mask is worn; StartOver then begins a new cycle. Most scenes fix the delays so
// that these moments are known in advance, and set the speed to 0 where walking would disturb the
// distances.
class SneezerActionTest : public SneezeFixture {
  protected:
    /// A tray mask that a person can wear.
    MaskDragHandler& TrayMask(Vector2 p = {-5, -4}) {
        GameObject& go = GameObject::Create("TrayMask");
        go.GetTransform().SetPosition({p.x, p.y, 0});
        auto& mask = go.AddComponent<MaskDragHandler>();
        mask.sprite = &go.AddComponent<SpriteRenderer>();
        return mask;
    }
    /// Counts how often each of the person's four events was raised.
    struct EventCounts {
        int preparation = 0, sneezing = 0, protectedSneeze = 0, interrupted = 0;
    };
    // The listeners share ownership of the counters, so an event raised late cannot write to freed
    // memory. The returned reference stays valid for the whole test because watched holds the
    // counters too, and when that vector grows only the pointers move, not the counters.
    EventCounts& Watch(SneezerAction& sa) {
        auto counts = std::make_shared<EventCounts>();
        watched.push_back(counts);
        sa.evPreparation.AddListener([counts] { ++counts->preparation; });
        sa.evSneezing.AddListener([counts] { ++counts->sneezing; });
        sa.evProtected.AddListener([counts] { ++counts->protectedSneeze; });
        sa.evInterruptedSneeze.AddListener([counts] { ++counts->interrupted; });
        return *counts;
    }
    /// A person that stands still at `p` and starts preparing at 1 s for 5 s.
    SneezerAction& Standing(Vector2 p = {-3, 0}) {
        SneezerAction& sa = Person("Standing", p, 1, 5);
        // The person still gets a waypoint but never leaves p, so taps hit it and areas appear at
        // a known place.
        sa.movementSpeed = 0;
        sa.areaPrefab = AreaTemplate();
        return sa;
    }
    std::vector<std::shared_ptr<EventCounts>> watched;
};

TEST_F(SneezerActionTest, WalksToTheFirstWaypointThenOnPreparesSneezesAndStartsOver) {
    Transform& a = Waypoint("A", {3, 0});
    spawner->wayPoints = {&a};
    SneezerAction& sa = Person("P", {-3, 0}, 4, 5, 1);
    sa.areaPrefab = AreaTemplate();
    EventCounts& ev = Watch(sa);

    Step();  // first frame: heads for the first waypoint, preparation due in 4 s
    EXPECT_EQ(sa.currentWaypoint, first);
    EXPECT_NEAR(sa.rigidbodyRef->Velocity().x, 0.8f, 1e-6f);
    EXPECT_TRUE(sa.IsInvoking("Preparation"));
    Step();
    EXPECT_TRUE(sa.animatorRef->GetBool("Walking"));

    // Closer than 1 unit to the first waypoint it heads on at once, without a pause.
    RunUntil(3.0);
    // From x = -3 at 0.8 units per second the person comes within 1 unit of the origin at x = -1,
    // after about 2.5 s.
    EXPECT_EQ(sa.currentWaypoint, &a);
    EXPECT_FALSE(sa.isWaiting);
    EXPECT_TRUE(sa.IsWalking());

    // At 4 s the person has walked about 3.2 units and stands near x = 0.2, between the two
    // waypoints.
    RunUntil(4.1);  // the preparation stops it where it is
    EXPECT_TRUE(sa.isOnPreparation);
    EXPECT_TRUE(sa.isWaiting);
    EXPECT_EQ(sa.rigidbodyRef->Velocity(), Vector2::zero());
    EXPECT_FALSE(sa.animatorRef->GetBool("Walking"));
    EXPECT_EQ(ev.preparation, 1);
    const float stoodAt = sa.rigidbodyRef->Position().x;

    // The preparation began at 4 s and lasts 5 s, so the sneeze falls at about 9 s.
    RunUntil(9.1);  // the preparation ran out: an open sneeze
    EXPECT_TRUE(sa.isSneezing);
    EXPECT_FALSE(sa.isOnPreparation);
    EXPECT_EQ(ev.sneezing, 1);
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_FALSE(Areas()[0]->IsInfected());
    // The area appears where the body stopped, not at a waypoint.
    EXPECT_NEAR(Areas()[0]->GetTransform().Position().x, stoodAt, 1e-4f);
    RunUntil(12.0);  // without StartOver the person keeps standing
    EXPECT_EQ(sa.rigidbodyRef->Position().x, stoodAt);
    EXPECT_FALSE(sa.IsInvoking("Preparation"));

    sa.StartOver();
    EXPECT_FALSE(sa.isSneezing);
    // A new preparation is scheduled only by StartOver; the checks before it show that none was
    // pending after the sneeze.
    EXPECT_TRUE(sa.IsInvoking("Preparation"));
    EXPECT_GT(sa.rigidbodyRef->Velocity().x, 0.0f);

    // At an ordinary waypoint it idles for the idle time, then heads on.
    RunUntil(12.0 + (2.0 - stoodAt) / 0.8 + 0.1);
    // The waypoint at x = 3 counts as reached at x = 2. From about 0.2 that takes some 2.25 s, so
    // this is about 14.35 s: inside the 1 s pause and before the next preparation, due at about 16
    // s.
    EXPECT_TRUE(sa.isWaiting);
    EXPECT_EQ(sa.rigidbodyRef->Velocity(), Vector2::zero());
    EXPECT_TRUE(sa.IsInvoking("GoToNextWaypoint"));
    EXPECT_EQ(ev.sneezing, 1);
}

TEST_F(SneezerActionTest, ATapInterruptsOnlyAPreparationAndCountsAnAvoidedSneeze) {
    SneezerAction& sa = Standing();
    EventCounts& ev = Watch(sa);
    Step();
    // The preparation is due at 1 s, and this tap comes in the first frames, so it must change
    // nothing.
    TapAt(sa.GetTransform().Position());  // not preparing yet
    EXPECT_FALSE(sa.isSneezing);
    EXPECT_EQ(counter->sneezeCount, 0);

    // The preparation runs from 1 s to 6 s, so 1.5 s is well inside it.
    RunUntil(1.5);
    ASSERT_TRUE(sa.isOnPreparation);
    TapAt(sa.GetTransform().Position());
    EXPECT_TRUE(sa.isSneezing);
    EXPECT_FALSE(sa.isOnPreparation);
    // The tap must also cancel the pending call; otherwise the sneeze would still come at 6 s,
    // which the run to 8 s below would show.
    EXPECT_FALSE(sa.IsInvoking("Sneezing"));
    EXPECT_TRUE(sa.coverObj->ActiveSelf());
    EXPECT_EQ(counter->sneezeCount, 1);
    EXPECT_EQ(counter->protectedCount, 0);
    EXPECT_EQ(counterText->GetText(), "Evitados: 1\nProtegidos: 0");
    EXPECT_EQ(ev.interrupted, 1);

    TapAt(sa.GetTransform().Position());  // a second tap in the same sneeze does nothing
    RunUntil(8.0);                        // and the sneeze that was due never comes
    EXPECT_EQ(counter->sneezeCount, 1);
    EXPECT_EQ(ev.interrupted, 1);
    EXPECT_EQ(ev.sneezing, 0);
    EXPECT_TRUE(Areas().empty());

    sa.StartOver();
    EXPECT_FALSE(sa.coverObj->ActiveSelf());
}

TEST_F(SneezerActionTest, MaskedSneezesAreProtectedAndLeaveNoArea) {
    struct Case {
        bool tapped;
        int avoided, guarded;
    };
    // Without a tap the sneeze counts as protected and raises evProtected. With a tap it counts as
    // both avoided and protected, yet only evInterruptedSneeze is raised, so the counts and the
    // events must be checked separately.
    for (const Case c : {Case{false, 0, 1}, Case{true, 1, 1}}) {
        SCOPED_TRACE(c.tapped ? "tapped" : "ran out");
        SneezerAction& sa = Standing({c.tapped ? -3.0f : 3.0f, 0});
        EventCounts& ev = Watch(sa);
        MaskDragHandler& tray = TrayMask();
        sa.PutMask(tray);
        EXPECT_TRUE(sa.HasMask());
        EXPECT_TRUE(sa.maskObj->ActiveSelf());
        // Both cases use the same scoreboard, so the counts go back to zero before each one.
        counter->sneezeCount = counter->protectedCount = 0;
        // Game time runs on between the cases, so the moments are measured from here: preparation
        // after 1 s, its end after 6 s, the check after 7 s.
        const double start = Time::timeAsDouble();
        RunUntil(start + 1.5);
        if (c.tapped) TapAt(sa.GetTransform().Position());
        RunUntil(start + 7.0);
        EXPECT_EQ(counter->sneezeCount, c.avoided);
        EXPECT_EQ(counter->protectedCount, c.guarded);
        EXPECT_EQ(ev.protectedSneeze, c.tapped ? 0 : 1);
        EXPECT_EQ(ev.interrupted, c.tapped ? 1 : 0);
        EXPECT_EQ(ev.sneezing, 0);
        // The cover belongs to an interrupted sneeze without a mask; a masked person does not show
        // it even when tapped.
        EXPECT_FALSE(sa.coverObj->ActiveSelf());
        EXPECT_TRUE(Areas().empty());
        Destroy(&sa.GetGameObject());
        Step();
    }
}

TEST_F(SneezerActionTest, RemovingTheMaskSendsTheTrayMaskBack) {
    SneezerAction& sa = Standing();
    MaskDragHandler& tray = TrayMask();
    Step();
    // PutMask is called directly here, without a drag, so the state that a drop on a person leaves
    // on the tray mask is set by hand. RemoveMask then has something to undo.
    tray.isAttached = true;
    tray.sprite->SetEnabled(false);
    sa.PutMask(tray);
    sa.RemoveMask();
    EXPECT_FALSE(sa.HasMask());
    EXPECT_FALSE(sa.maskHandler);
    EXPECT_FALSE(tray.isAttached);
    EXPECT_TRUE(tray.sprite->Enabled());
    sa.RemoveMask();  // nothing remembered: only the flag
    EXPECT_FALSE(sa.HasMask());
}

TEST_F(SneezerActionTest, AnOpenSneezeLeavesAnAreaAsInfectedAsThePerson) {
    for (bool infected : {false, true}) {
        SneezerAction& sa = Standing({infected ? 3.0f : -3.0f, 0});
        sa.SetIsInfected(infected);
        const std::size_t before = Areas().size();
        RunUntil(Time::timeAsDouble() + 7.0);
        // People from earlier rounds stay in the scene but are not started over, so each round
        // adds exactly one area. Areas come in creation order, which makes the last one the
        // newest.
        ASSERT_EQ(Areas().size(), before + 1);
        EXPECT_EQ(Areas().back()->IsInfected(), infected);
    }
    // Without a template the sneeze still happens, without an area.
    SneezerAction& bare = Standing({0, 3});
    bare.areaPrefab = {};
    EventCounts& ev = Watch(bare);
    RunUntil(Time::timeAsDouble() + 7.0);
    EXPECT_EQ(ev.sneezing, 1);
    // The count is still the two areas from the loop.
    EXPECT_EQ(Areas().size(), 2u);
}

TEST_F(SneezerActionTest, WalkingThroughAnInfectedAreaInfectsOnTheFirstStepOfOverlap) {
    // The far waypoint lies on the x axis beyond the area, so the walker crosses it in a straight
    // line. Sixty steps of 0.1 units end near x = 6, before the waypoint counts as reached.
    spawner->firstWayPoint = &Waypoint("Far", {8, 0});
    for (bool areaInfected : {true, false}) {
        SCOPED_TRACE(areaInfected ? "infected area" : "healthy area");
        GameObject& area = Instantiate(AreaTemplate(), Vector3{2, 0, 0}, Quaternion::identity());
        area.GetComponent<DirtArea>()->SetIsInfected(areaInfected);
        SneezerAction& sa = Person("Walker", {0, 0});
        sa.movementSpeed = 5;  // 0.1 units per physics step
        // A negative value means not infected yet; it ends the loop early once replaced, and
        // staying negative is the expected result for the healthy area.
        float infectedAt = -1;
        for (int i = 0; i < 60 && infectedAt < 0; ++i) {
            Step(1, Time::fixedDeltaTime());
            if (sa.IsInfected()) infectedAt = sa.rigidbodyRef->Position().x;
        }
        if (areaInfected) {
            // The circle (radius 0.5) first reaches the box (left edge 1.5) once x passes 1.
            EXPECT_GT(infectedAt, 0.99f);
            // With 0.1 units per step, the first position past x = 1 is at most about 1.1; a
            // contact noticed one step late would fall outside this bound.
            EXPECT_LT(infectedAt, 1.11f);
        } else {
            EXPECT_LT(infectedAt, 0.0f);
        }
        Destroy(&area);
        Destroy(&sa.GetGameObject());
        Step();
    }
}

TEST_F(SneezerActionTest, ArrivalNeedsTheBodyStrictlyCloserThanTheRadius) {
    Transform& a = Waypoint("A", {5, 5});
    spawner->wayPoints = {&a};
    // This person is exactly 1 unit from the first waypoint and the next one 0.999 units. Speed 0
    // keeps both distances unchanged, so only the strict comparison separates them.
    SneezerAction& atOne = Person("AtOne", {-1, 0});
    SneezerAction& inside = Person("Inside", {0, -0.999f});
    atOne.movementSpeed = inside.movementSpeed = 0;
    Step(2);
    EXPECT_EQ(atOne.currentWaypoint, first);
    EXPECT_EQ(inside.currentWaypoint, &a);
}

TEST_F(SneezerActionTest, FacingTurnsAtTheThresholdAndHoldsBetween) {
    struct Case {
        bool lookingRight;
        float vx;
        bool turnsRight;
    };
    // A speed of 0.1 towards the other side is already enough to turn, while 0.05 keeps the
    // present facing whichever it is. Slow drift around zero therefore cannot make the picture
    // flicker.
    const Case cases[] = {
        {false, 0.1f, true},  {false, 0.05f, false}, {false, -0.05f, false}, {false, -0.5f, false},
        {true, -0.1f, false}, {true, -0.05f, true},  {true, 0.05f, true},    {true, 0.5f, true},
    };
    SneezerAction& sa = Person("P", {-5, 3});
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vx) + (c.lookingRight ? " facing right" : " facing left"));
        sa.isLookingRight = c.lookingRight;
        // The uneven scale 2 by 3 shows that turning changes only the sign of x and keeps the
        // sizes.
        sa.spriteRoot->SetLocalScale({c.lookingRight ? 2.0f : -2.0f, 3, 1});
        sa.rigidbodyRef->SetVelocity({c.vx, 0});
        Step();
        EXPECT_EQ(sa.isLookingRight, c.turnsRight);
        EXPECT_EQ(sa.spriteRoot->LocalScale(), (Vector3{c.turnsRight ? 2.0f : -2.0f, 3, 1}));
    }
}

TEST_F(SneezerActionTest, TheMultiplierScalesSneezeDelaysAndPreparationsButNotIdling) {
    SneezerAction& sa = Person("P", {0, 0});
    sa.minSneezeDelay = sa.minPreparationTime = 8;
    sa.maxSneezeDelay = sa.maxPreparationTime = 10;
    sa.minIdleTime = 1;
    sa.maxIdleTime = 2;
    // The range 8 to 10 becomes 7.2 to 9.0 for both delays and preparations, while idling keeps
    // its range of 1 to 2. The small tolerance allows for float rounding in the product.
    SneezerAction::delayMultiplyer = 0.9f;
    for (int i = 0; i < 500; ++i) {
        const float delay = sa.RandomSneezeDelay(), prep = sa.RandomPreparationTime(),
                    idle = sa.RandomIdleTime();
        ASSERT_GE(delay, 7.2f - 1e-5f);
        ASSERT_LE(delay, 9.0f + 1e-5f);
        ASSERT_GE(prep, 7.2f - 1e-5f);
        ASSERT_LE(prep, 9.0f + 1e-5f);
        ASSERT_GE(idle, 1.0f);
        ASSERT_LE(idle, 2.0f);
    }
}

TEST_F(SneezerActionTest, GetClosestSkipsMaskedAndFarPeopleAndPrefersTheFirstCreated) {
    EXPECT_EQ(SneezerAction::GetClosest({0, 0}, 100), nullptr);
    SneezerAction& right = Person("Right", {1, 0});
    SneezerAction& up = Person("Up", {0, 1});
    SneezerAction& far = Person("Far", {3, 0});
    // Right and Up are both exactly 1 unit away, so the tie goes to the one created first.
    EXPECT_EQ(SneezerAction::GetClosest({0, 0}, 2), &right);
    EXPECT_EQ(SneezerAction::GetClosest({0, 0}, 0.5f), nullptr);
    EXPECT_EQ(SneezerAction::GetClosest({0, 0}, 1), &right);  // at exactly the reach
    MaskDragHandler& m1 = TrayMask();
    right.PutMask(m1);
    EXPECT_EQ(SneezerAction::GetClosest({0, 0}, 2), &up);
    // The same tray mask serves both people, since the search only asks whether a person is
    // masked.
    up.PutMask(m1);
    EXPECT_EQ(SneezerAction::GetClosest({0, 0}, 2), nullptr);
    // Far is exactly 3 units away, so a reach of 3 still finds it, as the reach itself counts as
    // inside.
    EXPECT_EQ(SneezerAction::GetClosest({0, 0}, 3), &far);
}

TEST_F(SneezerActionTest, WalkersWhoMeetTurnToANewWaypointAndDoNotPushAStandingPerson) {
    Transform& up = Waypoint("Up", {0, 6});
    spawner->wayPoints = {&up};
    // The circles touch with the centres at x = -0.5 and 0.5. With a stopping radius of 0.1
    // neither walker has reached the origin by then, so a new waypoint can only come from the
    // contact.
    for (SneezerAction* sa : {&Person("A", {-3, 0}), &Person("B", {3, 0})}) sa->radiusToStop = 0.1f;
    SneezerAction& a = *SneezerAction::instanceList[0];
    SneezerAction& b = *SneezerAction::instanceList[1];
    a.movementSpeed = b.movementSpeed = 3;
    // Each walks 2.5 units at speed 3 before they touch, at about 0.83 s.
    RunUntil(1.2);  // they meet near the middle, well before their waypoint
    EXPECT_EQ(a.currentWaypoint, &up);
    EXPECT_EQ(b.currentWaypoint, &up);
    EXPECT_GT(a.rigidbodyRef->Velocity().y, 0.0f);

    // A person who prepares stands; a walker who bumps into it turns and leaves its velocity at zero.
    SneezerAction& stander = Person("Stander", {0, -3}, 0.05f, 50);
    SneezerAction& walker = Person("Walker", {-3, -3});
    stander.movementSpeed = 0;
    walker.movementSpeed = 3;
    walker.radiusToStop = 0.1f;
    // Changed before the new walker's first frame, when it picks its first waypoint; its path
    // along y = -3 now leads straight into the stander at x = 0.
    spawner->firstWayPoint = &Waypoint("Right", {6, -3});
    const double start = Time::timeAsDouble();
    // Contact comes at x = -1 after about 0.67 s, long after the stander began to prepare at 0.05
    // s.
    RunUntil(start + 1.0);
    EXPECT_TRUE(stander.isOnPreparation);
    EXPECT_EQ(walker.currentWaypoint, &up);
    EXPECT_EQ(stander.rigidbodyRef->Velocity(), Vector2::zero());
}

TEST_F(SneezerActionTest, AfterTheEndOfTheGameNothingMovesOrSneezes) {
    SneezerAction& sa = Person("P", {-3, 0}, 1, 1);
    sa.areaPrefab = AreaTemplate();
    EventCounts& ev = Watch(sa);
    Step();
    // The game ends after the first frame, so the preparation is already scheduled and its call
    // still arrives at 1 s; it has to check for the end itself.
    SneezeSpawner::EndGame();
    EXPECT_EQ(sa.rigidbodyRef->Velocity(), Vector2::zero());
    const Vector2 at = sa.rigidbodyRef->Position();
    RunUntil(4.0);  // the due preparation finds the game over
    EXPECT_EQ(ev.preparation, 0);
    EXPECT_FALSE(sa.isOnPreparation);
    // The flag is forced because a tap outside a preparation does nothing anyway; only now does
    // the tap test the check for the end of the game. Sneezing and StartOver are called directly
    // for the same reason.
    sa.isOnPreparation = true;
    TapAt(sa.GetTransform().Position());
    sa.Sneezing();
    sa.StartOver();
    EXPECT_EQ(counter->sneezeCount, 0);
    EXPECT_FALSE(sa.isSneezing);
    EXPECT_TRUE(Areas().empty());
    EXPECT_EQ(sa.rigidbodyRef->Position(), at);
}

TEST_F(SneezerActionTest, SoundsPlayFromARandomSourceAndAnEmptyListIsAnError) {
    SneezerAction& sa = Person("P", {0, 0});
    // No sources have been added yet, so there is nothing to choose from.
    EXPECT_THROW(sa.PlayAudioList(), std::out_of_range);
    sa.PlayAudioIdleList();  // walking: idle sounds do nothing, even with no sources
    auto clip = GameClips::Footstep();
    for (int i = 0; i < 2; ++i) {
        GameObject& go = GameObject::Create("Step" + std::to_string(i));
        go.AddComponent<AudioSource>().clip = clip;
        sa.walkRefs.push_back(&go);
    }
    sa.PlayAudioList();
    int playing = 0;
    for (auto& go : sa.walkRefs) playing += go->GetComponent<AudioSource>()->IsPlaying();
    // Adding up the flags shows that exactly one of the two sources was started, whichever the
    // draw chose.
    EXPECT_EQ(playing, 1);
    // Waiting opens the way to the idle sounds. That list is still empty, because only walkRefs
    // was filled, so the call that did nothing before now throws.
    sa.isWaiting = true;
    EXPECT_THROW(sa.PlayAudioIdleList(), std::out_of_range);
}

}  // namespace
