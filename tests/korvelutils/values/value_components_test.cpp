// Value components and lifecycle relays: the first-frame publication, change events through the
// records, setters by identifier, and message events at each hook.
#include "korvelutils/values/boolean_value.hpp"
#include "korvelutils/values/float_value.hpp"
#include "korvelutils/values/integer_value.hpp"
#include "korvelutils/values/message_events.hpp"
#include "support/scene_fixture.hpp"

using namespace KorvelUtils;

namespace {

using Log = std::vector<std::string>;

// The helpers attach listeners that all write to one shared log, so a test can check the order
// across different events as well as their values. Call them before the first Step, or the
// first-frame publication goes unrecorded.
class ValueComponentTest : public SceneFixture {
  protected:
    // The start value goes straight into the record's field, not through SetValue, so it counts as
    // the initial state and not as a change.
    BooleanValue& Bool(bool start) {
        auto& b = GameObject::Create("Flag").AddComponent<BooleanValue>();
        b.boolFlag.value = start;
        b.events.updateValue.AddListener(
            [this](bool v) { log.push_back(std::string("value ") + (v ? "1" : "0")); });
        // This event carries the negated value: a start of false is logged as "value 0" and then
        // "not 1".
        b.events.updateNotValue.AddListener(
            [this](bool v) { log.push_back(std::string("not ") + (v ? "1" : "0")); });
        b.events.updateTrue.AddListener([this] { log.push_back("true"); });
        b.events.updateFalse.AddListener([this] { log.push_back("false"); });
        return b;
    }
    IntegerValue& Int() {
        auto& v = GameObject::Create("Count").AddComponent<IntegerValue>();
        v.updateValue.AddListener([this](int x) { log.push_back("int " + std::to_string(x)); });
        return v;
    }
    Log log;
};

TEST_F(ValueComponentTest, ABooleanPublishesItsStartThenItsChanges) {
    BooleanValue& b = Bool(false);
    BooleanMessageEvent start{MessageType::Start, {}};
    // The listener is attached before push_back, because the list receives a copy of the event and
    // later additions to the local one would not reach it.
    start.gameEvent.AddListener([this](bool v) { log.push_back(std::string("start ") + (v ? "1" : "0")); });
    b.messageEvents.push_back(start);
    Step();
    // The order is part of the contract: the value, its negation, the event matching the state,
    // and only then the Start message.
    EXPECT_EQ(log, (Log{"value 0", "not 1", "false", "start 0"}));
    log.clear();
    b.Toggle();
    EXPECT_EQ(log, (Log{"value 1", "not 0", "true"}));
    log.clear();
    b.SetValue(true);  // unchanged: nothing
    EXPECT_TRUE(log.empty());
    b.InvokeUpdate();  // asked: everything, changed or not
    EXPECT_EQ(log, (Log{"value 1", "not 0", "true"}));
}

TEST_F(ValueComponentTest, AChangeBeforeTheFirstFrameIsOnlyPublishedByIt) {
    IntegerValue& v = Int();
    // The change is stored but raises no event, since the component has not had its first frame.
    // That frame then publishes the result once, as 5.
    v.AddValue(5);
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (Log{"int 5"}));
}

TEST_F(ValueComponentTest, IntegerChangesGoThroughTheCountersBounds) {
    IntegerValue& v = Int();
    v.intCounter.useMax = true;
    v.intCounter.max = 3;
    v.intCounter.useMin = true;
    v.intCounter.min = 1;
    v.intCounter.value = 3;
    Step();
    // Drops the publication of the starting 3, so that the log holds only what the calls below
    // cause.
    log.clear();
    // The value is already at the maximum of 3, so the increment changes nothing and therefore
    // publishes nothing.
    v.IncrementValue();
    EXPECT_TRUE(log.empty());
    // With a minimum in use the reset goes to that minimum, here from 3 to 1, and publishes "int
    // 1".
    v.ResetValue();
    EXPECT_EQ(v.Value(), 1);
    // 1 - 4 is held at the minimum of 1, and so is the decrement after it. Neither is a change, so
    // the log goes from "int 1" directly to the "int 2" of the final AddValue.
    v.SubtractValue(4);
    v.DecrementValue();
    EXPECT_EQ(v.Value(), 1);
    v.AddValue(1);
    EXPECT_EQ(log, (Log{"int 1", "int 2"}));
}

TEST_F(ValueComponentTest, FloatResetIsAlwaysZero) {
    auto& f = GameObject::Create("Amount").AddComponent<FloatValue>();
    std::vector<float> seen;
    f.updateValue.AddListener([&](float x) { seen.push_back(x); });
    f.floatCounter.value = 2;
    Step();
    // Starting from 2 the steps give 2.5, 1.5 and 0. All of them are exact in binary floating
    // point, so the plain comparison below holds.
    f.AddValue(0.5f);
    f.SubtractValue(1);
    f.ResetValue();
    EXPECT_EQ(seen, (std::vector<float>{2, 2.5f, 1.5f, 0}));
}

TEST_F(ValueComponentTest, EverySetterWithTheIdentifierFiresWithTheCurrentValue) {
    IntegerValue& v = Int();
    // Two setters share the label "a" to show that a lookup does not stop at the first match. The
    // lambda may keep the bare pointer because string literals live as long as the program.
    for (const char* label : {"a", "b", "a"}) {
        IntegerIdentifierEvent s{label, {}};
        s.gameEvent.AddListener(
            [this, label](int x) { log.push_back(std::string(label) + std::to_string(x)); });
        v.setters.push_back(s);
    }
    // No frame is run in this test: setters fire on request, without waiting for the first-frame
    // publication, and the direct write to the field raises no "int 4".
    v.intCounter.value = 4;
    v.InvokeSetter("a");
    v.InvokeSetter("A");  // labels are case-sensitive
    EXPECT_EQ(log, (Log{"a4", "a4"}));
}

/// Writes down its frame ticks, to place late-frame messages after every frame tick.
class HookOrderProbe : public Component {
  public:
    // Must point to a log before the first frame runs, because the tick uses it without a null
    // check.
    std::vector<std::string>* log = nullptr;
    void OnFrameTick(float) override { log->push_back("tick"); }
};

TEST_F(ValueComponentTest, MessageEventsFireAtTheirHooks) {
    GameObject& go = GameObject::Create("Relay");
    go.SetActive(false);  // so that the lists are filled before the first enable
    auto& value = go.AddComponent<IntegerValue>();
    auto& relay = go.AddComponent<MessageEvents>();
    std::map<MessageType, int> valueCount, relayCount;
    // Relies on the ten message types having the values 0 to 9. Both components get one listener
    // per type, so their counts can be held against the same table.
    for (int t = 0; t <= 9; ++t) {
        auto type = static_cast<MessageType>(t);
        IntegerMessageEvent m{type, {}};
        m.gameEvent.AddListener([&valueCount, type](int) { ++valueCount[type]; });
        value.messageEvents.push_back(m);
        MessageEvent r{type, {}};
        r.gameEvent.AddListener([&relayCount, type] { ++relayCount[type]; });
        relay.voidEvents.push_back(r);
    }
    std::vector<float> deltas, steps;
    std::vector<bool> focus, pause;
    relay.dataEvents.onUpdateDeltaTime.AddListener([&](float d) { deltas.push_back(d); });
    relay.dataEvents.onFixedUpdateDeltaTime.AddListener([&](float s) { steps.push_back(s); });
    relay.dataEvents.onApplicationFocus.AddListener([&](bool f) { focus.push_back(f); });
    relay.dataEvents.onApplicationPause.AddListener([&](bool p) { pause.push_back(p); });

    go.SetActive(true);
    // Three frames give three Update and LateUpdate messages but only two FixedUpdate messages, as
    // the first physics step precedes the component's start.
    Step(3, 0.02f);  // one physics step per frame; the first comes before the first-frame hook
    engine().SendApplicationFocus(false);
    engine().SendApplicationPause(true);
    engine().SendApplicationQuit();
    go.SetActive(false);
    go.SetActive(true);
    // Destruction is deferred: the object still takes part in the next frame, which makes the
    // fourth Update, and this Step is also what brings the Disable and Destroy messages.
    Destroy(&go);
    Step();

    // Enable: on creation and on re-activation; Disable: on deactivation and on destruction.
    const std::map<MessageType, int> expected = {{MessageType::Start, 1},
                                                 {MessageType::Update, 4},
                                                 {MessageType::FixedUpdate, 2},
                                                 {MessageType::LateUpdate, 4},
                                                 {MessageType::Enable, 2},
                                                 {MessageType::Disable, 2},
                                                 {MessageType::Destroy, 1},
                                                 {MessageType::ApplicationFocus, 1},
                                                 {MessageType::ApplicationPause, 1},
                                                 {MessageType::ApplicationQuit, 1}};
    // Comparing whole maps also catches a hook that fired without being expected, not just a wrong
    // count.
    EXPECT_EQ(valueCount, expected);
    EXPECT_EQ(relayCount, expected);
    EXPECT_EQ(deltas.size(), 4u);
    EXPECT_FLOAT_EQ(deltas[0], 0.02f);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(focus, (std::vector<bool>{false}));
    EXPECT_EQ(pause, (std::vector<bool>{true}));
}

TEST_F(ValueComponentTest, LateUpdateMessagesFollowEveryFrameTick) {
    Log order;
    auto& v = GameObject::Create("Value").AddComponent<IntegerValue>();
    IntegerMessageEvent late{MessageType::LateUpdate, {}};
    late.gameEvent.AddListener([&](int) { order.push_back("late"); });
    v.messageEvents.push_back(late);
    // The value component comes first in tick order. If it sent its LateUpdate message from its
    // own frame tick, "late" would come before "tick" in the log.
    auto& probe = GameObject::Create("Probe").AddComponent<HookOrderProbe>();  // created after: ticks later
    probe.log = &order;
    Step(2);
    EXPECT_EQ(order, (Log{"tick", "late", "tick", "late"}));
}

}  // namespace
