// Captions built from values: labels around a value, labels interleaved with values, and
// placeholder words replaced in a template.
#include "engine/ui/text.hpp"
#include "korvelutils/values/formatted_text.hpp"
#include "korvelutils/values/labeled_text.hpp"
#include "support/scene_fixture.hpp"

using namespace KorvelUtils;

namespace {

// Checks how two components build a caption and write it to a shared Text. LabeledText joins
// labels and values by position, while FormattedText replaces placeholder words in a template. The
// helpers add a fresh component to the same object on each call, so every table case starts with
// its own labels or format, and the caption read back is the one written last.
class TextComponentsTest : public SceneFixture {
  protected:
    TextComponentsTest() : go(GameObject::Create("Caption")), text(go.AddComponent<Text>()) {}
    LabeledText& Labeled(std::vector<std::string> labels, bool withText = true) {
        auto& l = go.AddComponent<LabeledText>();
        l.labels = std::move(labels);
        if (withText) l.text = &text;
        return l;
    }
    FormattedText& Formatted(std::string format, std::vector<std::string> variables) {
        auto& f = go.AddComponent<FormattedText>();
        f.format = std::move(format);
        f.variables = std::move(variables);
        f.text = &text;
        return f;
    }
    // Must stay declared before `text`, whose initializer calls AddComponent on it; members are
    // initialized in declaration order.
    GameObject& go;
    Text& text;
};

TEST_F(TextComponentsTest, LabelsGoAroundTheValue) {
    struct Case {
        std::vector<std::string> labels;
        std::string value, expected;
    };
    // The first label goes before the value and all the others after it, so A, B, C around 1 gives
    // A1BC. With no labels the value stands alone.
    const Case cases[] = {
        {{}, "abc", "abc"},
        {{"Pontos: "}, "7", "Pontos: 7"},
        {{"<", ">"}, "x", "<x>"},
        {{"A", "B", "C"}, "1", "A1BC"},
    };
    for (const Case& c : cases) {
        LabeledText& l = Labeled(c.labels);
        l.SetValue(c.value);
        EXPECT_EQ(text.GetText(), c.expected);
    }
}

TEST_F(TextComponentsTest, NumbersAreWrittenAndPassedOn) {
    LabeledText& l = Labeled({"P", "S"});
    std::vector<int> ints;
    std::vector<float> floats;
    // Each overload raises only the event of its own type: the two int calls leave `floats`
    // untouched, and the two float calls leave `ints` untouched.
    l.onSetIntValue.AddListener([&](int v) { ints.push_back(v); });
    l.onSetFloatValue.AddListener([&](float v) { floats.push_back(v); });
    l.SetValue(42);
    EXPECT_EQ(text.GetText(), "P42S");
    l.SetValue(-1234567);
    EXPECT_EQ(text.GetText(), "P-1234567S");
    l.SetValue(1.5f);
    EXPECT_EQ(text.GetText(), "P1.5S");
    // A whole float is written without a decimal part, while the listener still receives 3.0f.
    l.SetValue(3.0f);
    EXPECT_EQ(text.GetText(), "P3S");
    EXPECT_EQ(ints, (std::vector<int>{42, -1234567}));
    EXPECT_EQ(floats, (std::vector<float>{1.5f, 3.0f}));
}

TEST_F(TextComponentsTest, WithoutATextTheEventsStillFire) {
    LabeledText& l = Labeled({"P"}, false);
    int got = 0;
    l.onSetIntValue.AddListener([&](int v) { got = v; });
    l.SetValue(7);
    // With no Text attached this call has nowhere to write, and the fixture's own caption stays
    // empty.
    l.SetValues({"1"});
    EXPECT_EQ(got, 7);
    EXPECT_EQ(text.GetText(), "");
}

TEST_F(TextComponentsTest, ValuesInterleaveWithLabelsLabelFirst) {
    struct Case {
        std::vector<std::string> labels, values;
        std::string expected;
    };
    // Label and value alternate until one list runs out, then the rest of the longer one follows:
    // A with 1, 2, 3 gives A, 1, then 2 and 3.
    const Case cases[] = {
        {{"A", "B", "C"}, {"1"}, "A1BC"},
        {{"A"}, {"1", "2", "3"}, "A123"},
        {{"x=", ", y="}, {"1", "2"}, "x=1, y=2"},
        {{}, {"1", "2"}, "12"},
        {{}, {}, ""},
    };
    for (const Case& c : cases) {
        Labeled(c.labels).SetValues(c.values);
        EXPECT_EQ(text.GetText(), c.expected);
    }
}

TEST_F(TextComponentsTest, PlaceholdersAreReplacedEverywhereInListOrder) {
    struct Case {
        std::string format;
        std::vector<std::string> variables, values;
        std::string expected;
    };
    // Each variable gets one full pass over the result of the pass before. In the fourth case X
    // turns "X Y" into "Y! Y", and the pass for Y then gives "2! 2".
    const Case cases[] = {
        {"X de Y", {"X", "Y"}, {"3", "8"}, "3 de 8"},
        {"X+X=XX", {"X"}, {"1"}, "1+1=11"},
        {"aaa", {"aa"}, {"b"}, "ba"},              // left to right, no overlap
        {"X Y", {"X", "Y"}, {"Y!", "2"}, "2! 2"},  // a value holding a later word is replaced too
        {"X Y", {"X", "Y"}, {"1"}, "1 Y"},         // only what both lists have
        {"x X", {"X"}, {"9", "unused"}, "x 9"},    // case-sensitive
        {"X", {"X"}, {"XX"}, "XX"},                // a value holding its own word ends
    };
    for (const Case& c : cases) {
        Formatted(c.format, c.variables).SetValues(c.values);
        EXPECT_EQ(text.GetText(), c.expected) << c.format;
    }
    // A single value fills only the first variable, at both places; the lower-case t of "total"
    // does not match.
    Formatted("total: T, T", {"T", "U"}).SetValue("5");
    EXPECT_EQ(text.GetText(), "total: 5, 5");
}

TEST_F(TextComponentsTest, AMissingOrEmptyPlaceholderIsAnError) {
    EXPECT_THROW(Formatted("abc", {}).SetValue("1"), std::out_of_range);
    EXPECT_THROW(Formatted("abc", {""}).SetValue("1"), std::invalid_argument);
    // A valid first placeholder does not excuse an empty one later in the list.
    EXPECT_THROW(Formatted("abc", {"b", ""}).SetValues({"1", "2"}), std::invalid_argument);
    // The same empty variable list threw above; without a Text, SetValue returns before it needs a
    // variable.
    FormattedText& noText = Formatted("abc", {});
    noText.text = nullptr;
    EXPECT_NO_THROW(noText.SetValue("1"));
}

}  // namespace
