#pragma once
#include <string_view>
#include <vector>

#include "korvelutils/values/toggle_group.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// A toggle group whose entries are events raised with whether they are the selected one.
class ToggleGroupEvent : public ToggleGroup {
  public:
    std::vector<BooleanEvent> updateActiveList;

    [[nodiscard]] std::string_view TypeName() const override { return "ToggleGroupEvent"; }

  protected:
    [[nodiscard]] int EntryCount() const override { return static_cast<int>(updateActiveList.size()); }
    void Switch(int index, bool on) override { updateActiveList[static_cast<std::size_t>(index)].Invoke(on); }
};

}  // namespace KorvelUtils
