/*
 * Stores one flag at a time and, after each write to a valid index, raises the events that fit the
 * whole list, even if the flag kept its value.
 */
#include "korvelutils/values/boolean_list_events.hpp"

#include <algorithm>

namespace KorvelUtils {

void BooleanListEvents::SetValue(int index, bool value) {
    if (index < 0 || index >= static_cast<int>(valueList.size())) return;
    valueList[static_cast<std::size_t>(index)] = value;
    CheckTriggers();
}

void BooleanListEvents::CheckTriggers() const {
    const bool anyTrue = std::ranges::find(valueList, true) != valueList.end();
    const bool anyFalse = std::ranges::find(valueList, false) != valueList.end();
    // The order is fixed, all before any: a list of only true flags raises onAllTrue and then
    // onAnyTrue, and a mixed one raises both any events.
    if (!anyFalse) onAllTrue.Invoke();
    if (!anyTrue) onAllFalse.Invoke();
    if (anyTrue) onAnyTrue.Invoke();
    if (anyFalse) onAnyFalse.Invoke();
}

}  // namespace KorvelUtils
