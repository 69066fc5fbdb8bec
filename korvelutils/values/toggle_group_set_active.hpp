#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "korvelutils/values/toggle_group.hpp"

namespace KorvelUtils {

/// A toggle group of scene objects: only the selected one is active (tabs, pages).
class ToggleGroupSetActive : public ToggleGroup {
  public:
    std::vector<Ref<GameObject>> targetList;

    [[nodiscard]] std::string_view TypeName() const override { return "ToggleGroupSetActive"; }

  protected:
    [[nodiscard]] int EntryCount() const override { return static_cast<int>(targetList.size()); }
    /// A missing target is an error (a broken scene reference).
    void Switch(int index, bool on) override { targetList[static_cast<std::size_t>(index)]->SetActive(on); }
};

}  // namespace KorvelUtils
