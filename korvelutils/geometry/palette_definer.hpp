#pragma once
// PaletteDefiner: what the colour and material palette definers share. One palette of kind
// `Palette` is current, class-wide; making another current has every `User` apply itself again.
// The current palette outlives scene loads until replaced or cleared.
#include <memory>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "korvelutils/collections/collection_detail.hpp"

namespace KorvelUtils {

/// What the colour and material palette definers share.
template <typename Palette, typename User>
class PaletteDefiner : public Component {
  public:
    /// The current palette; empty until one is set.
    static inline std::shared_ptr<Palette> staticPalette;

    /// The palette SetPalette() makes current.
    std::shared_ptr<Palette> palette;
    /// When true, the definer makes its palette current on its first frame.
    bool setOnStart = false;

    /// Makes `palette` current, then has every user apply it.
    static void SetPalette(std::shared_ptr<Palette> newPalette) {
        ClassWide::Keep<&staticPalette>();
        staticPalette = std::move(newPalette);
        User::SetAll();
    }
    /// Makes this definer's palette current, then has every user apply it.
    void SetPalette() { SetPalette(palette); }
    /// No palette is current afterwards; users keep what they have and are not told.
    static void ClearColors() { staticPalette.reset(); }

    void OnFirstFrame() override {
        if (setOnStart) SetPalette();
    }

  protected:
    /// Entry `index` of the current palette's swatches. No current palette throws
    /// MissingReferenceError; an index outside the swatches throws std::out_of_range.
    static auto Swatch(int index, const char* operation) {
        if (!staticPalette) throw MissingReferenceError(std::string(operation) + ": no palette is current");
        return detail::At(staticPalette->swatches, index, operation);
    }
};

}  // namespace KorvelUtils
