#include "korvelutils/values/toggle_group.hpp"

namespace KorvelUtils {

void ToggleGroup::UpdateAll() {
    // The count is read on every turn: a switched entry's listener may change the list.
    for (int i = 0; i < EntryCount(); ++i) Switch(i, i == selectedIndex);
}

void ToggleGroup::SetActive(int index) {
    if (index == selectedIndex) return;
    if (IsValid(selectedIndex)) Switch(selectedIndex, false);
    if (IsValid(index)) Switch(index, true);
    selectedIndex = index;
}

}  // namespace KorvelUtils
