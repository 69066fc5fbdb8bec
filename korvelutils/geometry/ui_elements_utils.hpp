#pragma once
#include <memory>
#include <string>

#include "engine/ui/visual_element.hpp"

namespace KorvelUtils {

namespace UIElementsUtils {
/// A new foldout whose toggle input shows a label with `label`.
inline std::unique_ptr<Foldout> NewLabeledFoldout(const std::string& label) {
    auto foldout = std::make_unique<Foldout>();
    foldout->ToggleInput().Add(std::make_unique<Label>(label));
    return foldout;
}
}  // namespace UIElementsUtils

namespace VisualElementExtension {
/// Shown (flex layout) when `flag` is true, not displayed when false.
inline void SetDisplay(VisualElement& visualElement, bool flag) {
    visualElement.style.display = flag ? DisplayStyle::Flex : DisplayStyle::None;
}
}  // namespace VisualElementExtension

}  // namespace KorvelUtils
