// Retained-mode helpers: a labelled foldout and the display switch.
#include <gtest/gtest.h>

#include "korvelutils/geometry/ui_elements_utils.hpp"

using namespace KorvelUtils;

TEST(UIElementsUtilsTest, LabeledFoldoutHoldsItsLabelInTheToggleInput) {
    auto f = UIElementsUtils::NewLabeledFoldout("Opções");
    ASSERT_EQ(f->ToggleInput().Children().size(), 1u);
    // The cast gives null if the child is not a Label, so it is asserted before the text is read.
    auto* label = dynamic_cast<Label*>(f->ToggleInput().Children()[0].get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Opções");
    EXPECT_TRUE(f->Content().IsDisplayed());
    // Closing the foldout hides its content only; the label sits in the toggle input and stays
    // visible.
    f->SetValue(false);
    EXPECT_FALSE(f->Content().IsDisplayed());
    EXPECT_TRUE(label->IsDisplayed());
}

TEST(UIElementsUtilsTest, SetDisplayHidesAnElementAndItsChildren) {
    VisualElement root;
    auto& child = root.Add(std::make_unique<Label>("x"));
    // Only the root's style is switched, so the child's answer has to take its parent into
    // account.
    VisualElementExtension::SetDisplay(root, false);
    EXPECT_EQ(root.style.display, DisplayStyle::None);
    EXPECT_FALSE(child.IsDisplayed());
    VisualElementExtension::SetDisplay(root, true);
    EXPECT_EQ(root.style.display, DisplayStyle::Flex);
    EXPECT_TRUE(child.IsDisplayed());
}
