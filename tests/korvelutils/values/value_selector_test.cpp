// Selectors and sequences: what an index publishes, each instruction for an index outside the list,
// and the order of the sequence events against the published value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvelutils/values/selectors.hpp"
#include "korvelutils/values/sequences.hpp"
#include "support/scene_fixture.hpp"

namespace KorvelUtils {
namespace {

using Instruction = StringSelector::InvalidIndexInstruction;
using Strings = std::vector<std::string>;

// Holds a selector with three entries and records each value it publishes, so a test can check
// both the stored index and the publications.
class ValueSelectorTest : public SceneFixture {
  protected:
    // The base class constructor has already created the engine and loaded the scene when this
    // initializer runs, which is why the object can be created here and bound to a reference.
    ValueSelectorTest() : selector(GameObject::Create("Selector").AddComponent<StringSelector>()) {
        selector.valueList = {"a", "b", "c"};
        selector.valueOnInvalidIndex = "custom";
        selector.updateValue.AddListener([this](std::string v) { published.push_back(std::move(v)); });
    }
    StringSelector& selector;
    Strings published;
};

TEST_F(ValueSelectorTest, EachInstructionForAnIndexOutsideTheList) {
    // One row of the table: the rule in force, the index asked for, the index expected to be
    // stored, and the values expected to be published.
    struct Case {
        Instruction instruction;
        int index;
        int storedIndex;
        Strings published;
    };
    // The list has three entries, so valid indices are 0 to 2. Clamping turns 9 into 2 and -4 into
    // 0; rotating turns 4 into 4 % 3 = 1 and 3 into 0, while -4 % 3 is -1 in C++. The other rules
    // store the index as given.
    const Case cases[] = {
        {Instruction::DontUpdate, 1, 1, {"b"}},
        {Instruction::DontUpdate, 9, 9, {}},
        {Instruction::ClampIndex, 9, 2, {"c"}},
        {Instruction::ClampIndex, -4, 0, {"a"}},
        {Instruction::RotateIndex, 4, 1, {"b"}},
        {Instruction::RotateIndex, 3, 0, {"a"}},
        {Instruction::RotateIndex, -4, -1, {}},  // truncated remainder: a negative index stays invalid
        {Instruction::UseDefaultValue, 9, 9, {""}},
        {Instruction::UseCustomValue, 9, 9, {"custom"}},
        {Instruction::UseCustomValue, -1, -1, {"custom"}},
        {Instruction::UseCustomValue, 0, 0, {"a"}},
    };
    // All rows share one selector, so the record is cleared each time, and the instruction must be
    // set before SetIndex, which applies it.
    for (const Case& c : cases) {
        published.clear();
        selector.invalidIndexInstruction = c.instruction;
        selector.SetIndex(c.index);
        EXPECT_EQ(selector.Index(), c.storedIndex)
            << "instruction " << static_cast<int>(c.instruction) << ", index " << c.index;
        EXPECT_EQ(published, c.published)
            << "instruction " << static_cast<int>(c.instruction) << ", index " << c.index;
    }
    selector.invalidIndexInstruction = Instruction::UseCustomValue;
    EXPECT_TRUE(selector.UseCustomValue());
    selector.invalidIndexInstruction = Instruction::ClampIndex;
    EXPECT_FALSE(selector.UseCustomValue());
}

// With no entries there is no last index to clamp to, and a remainder by a size of zero is
// undefined in C++, so both rules need the empty list handled apart.
TEST_F(ValueSelectorTest, AnEmptyListNeverPublishesAListEntry) {
    for (Instruction i : {Instruction::ClampIndex, Instruction::RotateIndex, Instruction::DontUpdate}) {
        selector.invalidIndexInstruction = i;
        EXPECT_NO_THROW(selector.SetValueList({}));
        EXPECT_NO_THROW(selector.SetIndex(3));
    }
    EXPECT_TRUE(published.empty());
}

TEST_F(ValueSelectorTest, AddingAndSettingValues) {
    // "b" is already in the list and is not added again; "d" is new and goes to the end, at index
    // 3.
    selector.AddValue("b");
    selector.AddValue("d");
    EXPECT_EQ(selector.valueList, (Strings{"a", "b", "c", "d"}));
    EXPECT_TRUE(published.empty()) << "AddValue publishes nothing";

    selector.SetValue("c");  // already there: selects its entry
    selector.SetValue("e");  // new: appended and selected
    EXPECT_EQ(selector.valueList, (Strings{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(selector.Index(), 4);
    EXPECT_EQ(published, (Strings{"c", "e"}));

    published.clear();
    // The index is still 4 from selecting "e", so the new list publishes its fifth entry, "v".
    selector.SetValueList({"x", "y", "z", "w", "v", "u"});
    EXPECT_EQ(published, (Strings{"v"})) << "a new list publishes the entry at the kept index";
}

TEST_F(ValueSelectorTest, TheNamedSelectorsPublishTheirTypes) {
    auto& go = GameObject::Create("Named");
    auto& floats = go.AddComponent<FloatSelector>();
    floats.valueList = {0.5f, 1.5f};
    float f = 0;
    floats.updateValue.AddListener([&](float v) { f = v; });
    floats.SetIndex(1);
    EXPECT_EQ(f, 1.5f);

    auto& bools = go.AddComponent<BooleanSelector>();
    bools.valueList = {false, true};
    bools.invalidIndexInstruction = BooleanSelector::InvalidIndexInstruction::UseDefaultValue;
    std::vector<bool> b;
    bools.updateValue.AddListener([&](bool v) { b.push_back(v); });
    bools.SetIndex(1);
    // Index 7 is outside the two entries, so the default value of the type is published, which is
    // false for a bool.
    bools.SetIndex(7);
    EXPECT_EQ(b, (std::vector<bool>{true, false}));

    auto& transforms = go.AddComponent<TransformSelector>();
    auto& t1 = GameObject::Create("T1").GetTransform();
    auto& t2 = GameObject::Create("T2");
    transforms.valueList = {&t1, &t2.GetTransform()};
    std::vector<Transform*> got;
    transforms.updateValue.AddListener([&](Transform* t) { got.push_back(t); });
    transforms.SetValue(&t1);
    EXPECT_EQ(transforms.valueList.size(), 2u) << "an equal reference is not added twice";
    // The Step is needed for the destruction to be carried out before the entry is read again.
    Destroy(&t2);
    Step();
    transforms.SetIndex(1);  // the second is gone: published as null, not as a dangling pointer
    EXPECT_EQ(got, (std::vector<Transform*>{&t1, nullptr}));
}

// Values and events are appended to one string, so its text shows their exact order.
class ValueSequenceTest : public SceneFixture {
  protected:
    ValueSequenceTest() : sequence(GameObject::Create("Sequence").AddComponent<CharSequence>()) {
        sequence.valueSequence = {'a', 'b'};
        sequence.updateValue.AddListener([this](char c) { log += c; });
        sequence.onNext.AddListener([this] { log += "[next]"; });
        sequence.onSequenceEnded.AddListener([this] { log += "[ended]"; });
        sequence.onSequenceLooped.AddListener([this] { log += "[looped]"; });
    }
    CharSequence& sequence;
    std::string log;
};

TEST_F(ValueSequenceTest, WithoutLoopTheEndPublishesNothing) {
    Step();
    EXPECT_EQ(log, "a") << "the first frame publishes the first value";
    // With two entries the first call moves to index 1 and raises onNext before publishing 'b'.
    // The second reaches index 2, the size of the list, and raises only the end event.
    sequence.GoToNext();
    sequence.GoToNext();
    EXPECT_EQ(log, "a[next]b[ended]");
    EXPECT_EQ(sequence.Index(), 2);
    // Past the end it stays there and reports the end again.
    sequence.GoToNext();
    EXPECT_EQ(sequence.Index(), 2);
    EXPECT_EQ(log, "a[next]b[ended][ended]");
    // Only the index goes back to 0 here; publishing the first value again takes the separate
    // ApplyValue call.
    sequence.ResetIndex();
    EXPECT_EQ(log, "a[next]b[ended][ended]") << "ResetIndex publishes nothing";
    sequence.ApplyValue();
    EXPECT_EQ(log, "a[next]b[ended][ended]a");
}

TEST_F(ValueSequenceTest, WithLoopTheEventComesBeforeTheFirstValueAgain) {
    sequence.loopSequence = true;
    Step();
    sequence.GoToNext();
    // Stepping past the last entry wraps to index 0 and raises the loop event in place of onNext,
    // before 'a' is published again.
    sequence.GoToNext();
    EXPECT_EQ(log, "a[next]b[looped]a");
    EXPECT_EQ(sequence.Index(), 0);
}

TEST_F(ValueSequenceTest, BuildingTheSequence) {
    // Cleared before the first frame, so that frame has no value to publish.
    sequence.ClearSequence();
    Step();
    sequence.GoToNext();  // empty: nothing happens
    EXPECT_EQ(log, "");
    EXPECT_EQ(sequence.Index(), 0);
    sequence.AddValue('x');
    // Unlike a selector's AddValue, the sequence keeps duplicates, since a value may be meant to
    // come up twice.
    sequence.AddValue('x');
    EXPECT_EQ(sequence.valueSequence, (std::vector<char>{'x', 'x'}));
    // The index was still 0, so this moves to 1 and publishes the second 'x'. The first was added
    // after the first frame and is never published.
    sequence.GoToNext();
    EXPECT_EQ(log, "[next]x");
}

}  // namespace
}  // namespace KorvelUtils
