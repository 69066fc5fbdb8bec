#pragma once
// PaletteUserList: the class-wide list that every palette user of one kind joins on create and
// leaves on destroy, so a new current palette can reach them all.
#include <algorithm>
#include <vector>

#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// The class-wide list that every palette user of one kind joins on create and leaves on destroy, so a new
/// current palette can reach them all.
template <typename Derived>
class PaletteUserList : public Component {
  public:
    /// Every live user of this kind, in the order they joined.
    static inline std::vector<Derived*> instanceList;

    void OnCreate() override {
        if (joined_) return;
        joined_ = static_cast<Derived*>(this);
        ClassWide::Keep<&instanceList>();
        instanceList.push_back(joined_);
    }
    void OnDestroy() override { Leave(); }
    ~PaletteUserList() override { Leave(); }

  protected:
    /// Calls `action` on every listed user, in list order. The list is copied first: a listener may
    /// create users (they wait for the next call) or destroy them (they are skipped once gone).
    template <typename F>
    static void ForEachUser(F&& action) {
        const std::vector<Derived*> snapshot = instanceList;
        for (Derived* user : snapshot)
            if (std::ranges::find(instanceList, user) != instanceList.end()) action(*user);
    }

  private:
    void Leave() {
        if (!joined_) return;
        std::erase(instanceList, joined_);
        joined_ = nullptr;
    }
    Derived* joined_ = nullptr;
};

}  // namespace KorvelUtils
