#pragma once
// ToggleGroup: keeps exactly the selected entry of a list on. The concrete groups say how many
// entries there are and how one is switched (an event, or a scene object's active flag).
#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// Keeps exactly the selected entry of a list on.
class ToggleGroup : public Component {
  public:
    int selectedIndex = 0;

    void OnFirstFrame() override { Start(); }
    /// Switches every entry, in list order: on exactly at selectedIndex.
    void Start() { UpdateAll(); }
    void UpdateAll();
    /// Switches the old selection off and `index` on (each only when valid), then selects `index`
    /// even when it is not valid. Selecting the current index does nothing.
    void SetActive(int index);

  protected:
    [[nodiscard]] virtual int EntryCount() const = 0;
    virtual void Switch(int index, bool on) = 0;

  private:
    [[nodiscard]] bool IsValid(int index) const { return index >= 0 && index < EntryCount(); }
};

}  // namespace KorvelUtils
