/*
 * Picks one event of a list by an integer and raises it, after bringing an index outside the list
 * into range or dropping it.
 */
#include "korvelutils/values/integer_event_branch.hpp"

#include <algorithm>

namespace KorvelUtils {

void IntegerEventBranch::Invoke(int value) const {
    const int count = static_cast<int>(OnIndex.size());
    if (count == 0) return;
    int index = value;
    if (value < 0 || value >= count) {
        switch (invalidIndexHandling) {
            case InvalidIndexHandling::DontInvoke:
                return;
            case InvalidIndexHandling::Clamp:
                index = std::clamp(value, 0, count - 1);
                break;
            // A negative value cycles backwards from the end, so -1 raises the last entry.
            case InvalidIndexHandling::Cycle:
                // With 3 entries, -4 gives -1, then 2, then 2; the last remainder brings 5 back
                // from 2 + 3 to 2.
                index = ((value % count) + count) % count;
                break;
        }
    }
    OnIndex[static_cast<std::size_t>(index)].Invoke();
}

}  // namespace KorvelUtils
